#pragma once
// BrainOnZombieMode: one brain at the house end of a lane in the zombie-side mode, which the player's
// zombies must eat. Its detection area ("Area2D", on the items' layer) is what zombies' detectors find;
// bites (be_attack_once) take its hit points and a flattening takes them all, leaving a squashed copy of
// its body for 2 s. At 0 it dies, once: its loot rolls a coin, signal_brain_death goes out and it frees
// itself. On a roof its picture stands at the slope's height while the detection stays on the lane.
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/main_game_item/brain_on_zombie_mode/brain_body.h"

namespace lk::game {

class DropItemComponent;

class BrainOnZombieMode : public MainGameItemBase {
  public:
    static constexpr std::string_view kScene = "scenes/item/brain_on_zombie_mode";
    static constexpr int kMaxHp = 100;
    static constexpr Vector2 kAreaSize{40.0, 60.0};

    BrainOnZombieMode();

    static void register_scene(SceneLibrary& library);

    int max_hp = kMaxHp;
    int curr_hp() const { return curr_hp_; }
    bool is_death() const { return is_death_; }
    PlantCell* first_plant_cell() const;
    Area2D& area() const { return *area_; }
    BrainBody& brain_body() const { return *brain_body_; }
    DropItemComponent& drop_item_component() const { return *drop_item_component_; }

    void _ready() override;
    void init_brain(PlantCell* curr_first_plant_cell);
    void be_attack_once(int attack_value) override;
    void be_flattened() override;
    void hp_loss_to_death();

    Signal<> signal_brain_death;

  private:
    void _hp_loss(int value);
    void _brain_death();

    Area2D* area_;
    BrainBody* brain_body_;
    DropItemComponent* drop_item_component_;
    int curr_hp_ = kMaxHp;
    bool is_death_ = false;
};

}  // namespace lk::game

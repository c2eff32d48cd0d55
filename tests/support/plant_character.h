#pragma once
// A plant that is a character as well as a lawn plant: bitten, struck and flattened like a character,
// found through its cell like a plant. Built with the shared character frame (hurt box, hit points,
// body); ground-level kinds (lily pad, flower pot) change their cell's terrain on arrival and give it
// back on death; it is freed at the end of the frame it dies in.
#include <memory>

#include "game/character/character_000_base.h"
#include "game/main_game_item/plant_cell/lawn_plant.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {

class PlantCharacter : public Character000Base, public LawnPlant {
  public:
    explicit PlantCharacter(PlantType kind);

    // A plant of the hit points, standing in lane (no cell yet: set cell by hand).
    static std::unique_ptr<PlantCharacter> make(int max_hp, int lane,
                                                PlantType kind = PlantType::P001PeaShooterSingle);
    // A plant of the kind standing in its kind's slot of the cell, announced to the cell's manager.
    static PlantCharacter* put(PlantCell& cell, PlantType kind);

    PlantType kind;
    PlantCell* cell = nullptr;
    bool can_ladder = false;
    Signal<> ladder_update;

    PlantType get_plant_type() const override { return kind; }
    // After the base: a ground-level plant gives back its terrain; the plant is freed.
    void character_death() override;
    // Switches the hurt box off, as a squash in the middle of its jump does.
    void hurt_box_off();

    Node& plant_node() override { return *this; }
    PlantType plant_type() const override { return kind; }
    PlantCell* plant_cell() const override { return cell; }
    void init_plant(PlantCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) override;
    void set_imitater_plant_type(PlantType) override {}
    bool is_sleeping() const override { return false; }
    bool is_sleep_in_day() const override { return false; }
    void set_is_sleep_in_day(bool) override {}
    bool has_fasted() const override { return false; }
    void character_death_disappear() override { Character000Base::character_death_disappear(); }
    Signal<>& signal_character_death() override { return Character000Base::signal_character_death; }
    Signal<>& signal_ladder_update() override { return ladder_update; }
    bool is_can_ladder() const override { return can_ladder; }
    void be_shovel_look() override {}
    void be_shovel_look_end() override {}
    void be_shovel_kill() override { character_death(); }
    void preplant_purple_body_light_and_dark() override {}
    void preplant_purple_body_light_and_dark_end() override {}
    Node& body_node() override { return *this; }
    Node* down_plant_container() override { return nullptr; }
    Vector2 plant_up_position() const override { return {}; }
    PlantStateMap gat_save_game_data_plant() const override;
    void load_game_data_plant(const PlantStateMap&) override {}

  private:
    bool is_down_kind() const { return kind == PlantType::P017LilyPad || kind == PlantType::P034FlowerPot; }
};

}  // namespace lk::game::test

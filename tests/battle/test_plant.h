#pragma once
// A stand-in for the plant base: it records what the lawn asks of it. Ground-level kinds (lily pad,
// flower pot) change their cell's terrain on creation and death and carry a DownPlantContainer; the
// shooters used by the tests carry an "AttackComponent" child.
#include <string>

#include "engine/render/node_2d.h"
#include "game/main_game_item/plant_cell/lawn_plant.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {

class TestPlant : public Node2D, public LawnPlant {
  public:
    static constexpr Vector2 kUpPosition{0.0, 20.0};

    explicit TestPlant(PlantType kind);

    Node& plant_node() override { return *this; }
    PlantType plant_type() const override { return kind; }
    PlantCell* plant_cell() const override { return cell; }
    void init_plant(PlantCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) override;
    void set_imitater_plant_type(PlantType plant_type) override { imitater_plant_type = plant_type; }
    bool is_sleeping() const override { return sleeping; }
    bool is_sleep_in_day() const override { return sleep_in_day; }
    void set_is_sleep_in_day(bool value) override { sleep_in_day = value; }
    bool has_fasted() const override { return fasted; }
    void character_death_disappear() override { die(); }
    Signal<>& signal_character_death() override { return death; }
    Signal<>& signal_ladder_update() override { return ladder_update; }
    bool is_can_ladder() const override { return can_ladder; }
    void be_shovel_look() override { ++shovel_looks; }
    void be_shovel_look_end() override { --shovel_looks; }
    void be_shovel_kill() override { die(); }
    void preplant_purple_body_light_and_dark() override { ++pulses; }
    void preplant_purple_body_light_and_dark_end() override { --pulses; }
    Node& body_node() override { return *body; }
    Node* down_plant_container() override { return down_container; }
    Vector2 plant_up_position() const override { return kUpPosition; }
    PlantStateMap gat_save_game_data_plant() const override;
    void load_game_data_plant(const PlantStateMap& map) override;

    // Dies as a plant does: a ground-level plant gives back its terrain, then the death is announced and
    // the plant is freed at the end of the frame.
    void die();
    // Registers this double as the scene of every plant kind (once per program).
    static void register_scenes();

    PlantType kind;
    PlantCell* cell = nullptr;
    PlantType imitater_plant_type = PlantType::Null;
    bool sleeping = false;
    bool sleep_in_day = false;  // the fume and gloom shrooms: true
    bool fasted = false;
    bool imitater_material = false;
    bool zombie_mode = false;
    int hp = 300;
    int shovel_looks = 0;  // highlights begun and not ended
    int pulses = 0;
    bool can_ladder = false;
    Signal<> death;
    Signal<> ladder_update;
    Node* body = nullptr;
    Node2D* down_container = nullptr;

  private:
    bool is_down_kind() const { return kind == PlantType::P017LilyPad || kind == PlantType::P034FlowerPot; }
    bool dead_ = false;
};

}  // namespace lk::game::test

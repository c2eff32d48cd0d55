/*
 * Joins the character-side test plant and the lawn's plant interface in one object, so code
 * holding a LawnPlant reaches the same node and the cell it was built with. The other lawn calls
 * are mostly inert: they do nothing or answer false, null or an empty value.
 */
#pragma once
// A test plant that stands in a lawn cell: the lawn's view of it (LawnPlant) answers only its cell, so a
// producer can read the cell's can_produce_sun.
#include <memory>

#include "character_doubles.h"
#include "game/main_game_item/plant_cell/lawn_plant.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {

class CellPlant : public TestPlant, public LawnPlant {
  public:
    // The cell is held by reference and not owned, so it must outlive the plant.
    explicit CellPlant(PlantCell& cell) : TestPlant(PlantType::P002SunFlower), cell_(cell) {}

    Node& plant_node() override { return *this; }
    // The qualifier is needed: inside this class the bare name means this function, not the base's
    // value.
    PlantType plant_type() const override { return TestPlant::plant_type; }
    PlantCell* plant_cell() const override { return &cell_; }
    // The cell passed here is ignored, so plant_cell() keeps answering the constructor's.
    void init_plant(PlantCell&, bool, bool) override {}
    void set_imitater_plant_type(PlantType) override {}
    bool is_sleeping() const override { return false; }
    bool is_sleep_in_day() const override { return false; }
    void set_is_sleep_in_day(bool) override {}
    bool has_fasted() const override { return false; }
    // Without the qualifier this would call itself without end.
    void character_death_disappear() override { TestPlant::character_death_disappear(); }
    Signal<>& signal_character_death() override { return death_; }
    Signal<>& signal_ladder_update() override { return ladder_update_; }
    bool is_can_ladder() const override { return false; }
    void be_shovel_look() override {}
    void be_shovel_look_end() override {}
    void be_shovel_kill() override {}
    void preplant_purple_body_light_and_dark() override {}
    void preplant_purple_body_light_and_dark_end() override {}
    Node& body_node() override { return *this; }
    Node* down_plant_container() override { return nullptr; }
    Vector2 plant_up_position() const override { return {}; }
    PlantStateMap gat_save_game_data_plant() const override { return {}; }
    void load_game_data_plant(const PlantStateMap&) override {}

  private:
    PlantCell& cell_;
    // The accessors return references, so both signals must live as long as the plant.
    Signal<> death_;
    Signal<> ladder_update_;
};

}  // namespace lk::game::test

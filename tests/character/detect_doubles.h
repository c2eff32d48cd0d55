#pragma once
// Doubles for the detectors and bites: a lawn plant that is also a character (so it stands in a cell
// and is bitten like one), a battlefield item with a detection box, and builders that give a
// character a detector with one ray, inside an attack component or on its own.
#include <memory>
#include <string>

#include "character_doubles.h"
#include "engine/physics/area_2d.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/detect_component.h"
#include "game/main_game_item/main_game_item_base.h"
#include "game/main_game_item/plant_cell/lawn_plant.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {

// A plant on the lawn: set cell (and the cell's slot) by hand; it is freed when it dies.
class CellPlant : public Character000Base, public LawnPlant {
  public:
    explicit CellPlant(PlantType kind);

    PlantType kind;
    PlantCell* cell = nullptr;
    bool can_ladder = false;
    Signal<> ladder_update;

    PlantType get_plant_type() const override { return kind; }
    // After the base: freed at the end of the frame, as a plant on the lawn is.
    void character_death() override;

    Node& plant_node() override { return *this; }
    PlantType plant_type() const override { return kind; }
    PlantCell* plant_cell() const override { return cell; }
    void init_plant(PlantCell& plant_cell, bool, bool) override { cell = &plant_cell; }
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
    void be_shovel_kill() override {}
    void preplant_purple_body_light_and_dark() override {}
    void preplant_purple_body_light_and_dark_end() override {}
    Node& body_node() override { return *this; }
    Node* down_plant_container() override { return nullptr; }
    Vector2 plant_up_position() const override { return {}; }
    PlantStateMap gat_save_game_data_plant() const override { return {}; }
    void load_game_data_plant(const PlantStateMap&) override {}
};

// A battlefield item with a detection box (layer 2048) of 40 x 110 above its origin.
class TestItem : public MainGameItemBase {
  public:
    explicit TestItem(E_ItemType type);
    void be_attack_once(int attack_value) override { bitten += attack_value; }
    void be_flattened() override { ++flattened; }
    void open_pot_be_gargantuar() override { ++opened; }
    int bitten = 0;
    int flattened = 0;
    int opened = 0;
};

// A plant character of the hit points, built as the character doubles are, standing in lane.
std::unique_ptr<CellPlant> make_cell_plant(int max_hp, int lane,
                                           PlantType kind = PlantType::P001PeaShooterSingle);

// The ray of a detector as a plain area, for tests that add rays of their own.
Area2D* add_ray(DetectComponent& detector, Character000Base& character, Vector2 offset, Vector2 size);

// Adds a detector of type D with one ray (a box of size centred at offset from the character) below
// parent, owned by character. The ray looks left of the character by default, as a zombie's does.
template <class D = DetectComponent>
D* add_detector(Node& parent, Character000Base& character, Vector2 offset = {-40, -60},
                Vector2 size = {80, 20}) {
    D* detector = CharacterSceneBuilder::add_owned(parent, std::make_unique<D>(), character);
    add_ray(*detector, character, offset, size);
    return detector;
}

// Adds an attack component of type A below the character, with a detector of type D in it.
template <class A, class D = DetectComponent>
A* add_attack(Character000Base& character, Vector2 offset = {-40, -60}, Vector2 size = {80, 20}) {
    A* attack = CharacterSceneBuilder::add_owned(character, std::make_unique<A>(), character);
    add_detector<D>(*attack, character, offset, size);
    return attack;
}

}  // namespace lk::game::test

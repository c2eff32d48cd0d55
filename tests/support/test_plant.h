#pragma once
// The stand-in for a plant on the lawn, on either of two bases (the knob is whether it is a character):
//   TestPlant       a lawn plant only: it records what the lawn asks of it and carries a "Body" child,
//                   a "DownPlantContainer" (ground-level kinds) and an "AttackComponent" (the shooters
//                   the tests use); a lawn that needs a character of it reports it and removes it.
//   PlantCharacter  a lawn plant that is a character as well: built with the shared character frame,
//                   bitten, struck and flattened like a character, found through its cell like a plant.
// Both: ground-level kinds (lily pad, flower pot) change their cell's terrain on arrival and give it
// back on death, and a dead plant is freed at the end of the frame it dies in.
#include <map>
#include <memory>
#include <string>

#include "engine/core/variant.h"
#include "engine/render/node_2d.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_000_base.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {

// What both doubles answer alike: the kind, the cell, the ladder and the lawn's highlights.
template <class Base>
class TestPlantOn : public Base, public LawnPlant {
  public:
    TestPlantOn(const std::string& name, PlantType plant_kind) : Base(name), kind(plant_kind) {}

    PlantType kind;
    LawnCell* cell = nullptr;
    PlantType imitater_plant_type = PlantType::Null;
    bool sleeping = false;
    bool sleep_in_day = false;
    bool fasted = false;
    bool can_ladder = false;
    int shovel_looks = 0;  // highlights begun and not ended
    int pulses = 0;
    Signal<> ladder_update;

    Node& plant_node() override { return *this; }
    PlantType plant_type() const override { return kind; }
    LawnCell* plant_cell() const override { return cell; }
    void set_imitater_plant_type(PlantType plant_type) override { imitater_plant_type = plant_type; }
    bool is_sleeping() const override { return sleeping; }
    bool is_sleep_in_day() const override { return sleep_in_day; }
    void set_is_sleep_in_day(bool value) override { sleep_in_day = value; }
    bool has_fasted() const override { return fasted; }
    Signal<>& signal_ladder_update() override { return ladder_update; }
    bool is_can_ladder() const override { return can_ladder; }
    void be_shovel_look() override { ++shovel_looks; }
    void be_shovel_look_end() override { --shovel_looks; }
    void preplant_purple_body_light_and_dark() override { ++pulses; }
    void preplant_purple_body_light_and_dark_end() override { --pulses; }
    Node2D* be_bungi() override {
        static_cast<LawnPlant&>(*this).character_death_disappear();
        return nullptr;
    }

  protected:
    bool is_down_kind() const { return kind == PlantType::P017LilyPad || kind == PlantType::P034FlowerPot; }
    // A ground-level plant's arrival and death both flip its cell's terrain.
    void change_cell_terrain() {
        if (is_down_kind() && cell)
            cell->down_plant_change_condition(cell->plant_cell_type() == LawnCell::PlantCellType::Pool);
    }
};

class TestPlant : public TestPlantOn<Node2D> {
  public:
    static constexpr Vector2 kUpPosition{0.0, 20.0};

    explicit TestPlant(PlantType kind);

    void init_plant(LawnCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) override;
    void character_death_disappear() override { die(); }
    Signal<>& signal_character_death() override { return death; }
    void be_shovel_kill() override { die(); }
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

    bool imitater_material = false;
    bool zombie_mode = false;
    int hp = 300;
    Signal<> death;
    Node* body = nullptr;
    Node2D* down_container = nullptr;

  private:
    bool dead_ = false;
};

class PlantCharacter : public TestPlantOn<Character000Base> {
  public:
    enum class E_PInitAttr { CharacterInitType, PlantCell, IsImitaterMaterial, GardenDate, IsZombieMode };
    using InitDict = std::map<E_PInitAttr, Variant>;

    explicit PlantCharacter(PlantType kind = PlantType::P001PeaShooterSingle);

    // A plant of the hit points, standing in lane (no cell yet: set cell by hand).
    static std::unique_ptr<PlantCharacter> make(int max_hp, int lane,
                                                PlantType kind = PlantType::P001PeaShooterSingle);
    // A plant of the kind standing in its kind's slot of the cell, announced to the cell's manager.
    static PlantCharacter* put(PlantCell& cell, PlantType kind);

    bool is_imitater_material = false;      // applied to the body on entering
    bool is_death_free = true;              // freed on death
    bool bitten_by_attackers_only = false;  // then bitten only while the biter attacks, a squash never

    PlantType get_plant_type() const override { return kind; }
    // Before entering: the init type, the imitater look and the zombie-side mode.
    void init_plant(const InitDict& dict);
    void init_plant(LawnCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) override;
    // After the base: the imitater look.
    void _ready() override;
    void be_zombie_eat(int attack_value, Character000Base* attack_zombie) override;
    // After the base: a ground-level plant gives back its terrain; the plant is freed unless
    // is_death_free is false.
    void character_death() override;
    // is_death_free false, then every hit point lost with drop: dead and staying.
    void character_death_not_disappear() override;
    // Switches the hurt box off, as a squash in the middle of its jump does.
    void hurt_box_off();

    void character_death_disappear() override { Character000Base::character_death_disappear(); }
    Signal<>& signal_character_death() override { return Character000Base::signal_character_death; }
    void be_shovel_kill() override { character_death(); }
    Node& body_node() override { return *this; }
    Node* down_plant_container() override { return nullptr; }
    Vector2 plant_up_position() const override { return {}; }
    PlantStateMap gat_save_game_data_plant() const override;
    void load_game_data_plant(const PlantStateMap&) override {}
};

}  // namespace lk::game::test

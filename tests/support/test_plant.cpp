/*
 * Provides two plants for lawn tests and the steps that place, kill and save them. TestPlant keeps
 * its own hit points and death flag, while PlantCharacter leaves those to the character base and
 * is wired to a cell by put. In both, init_plant with a cell changes the terrain of a ground-level
 * kind, and death changes it back.
 */
#include "support/test_plant.h"

#include "engine/scene/scene_library.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"

namespace lk::game::test {

namespace {

// Null means the key is absent, which callers treat differently from a stored false.
template <class Key>
const Variant* find(const std::map<Key, Variant>& dict, Key key) {
    auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

std::string name_of(PlantType kind) {
    return "Plant" + std::to_string(int(kind));
}

}  // namespace

TestPlant::TestPlant(PlantType plant_kind) : TestPlantOn(name_of(plant_kind), plant_kind) {
    body = make_child<Node2D>("Body");
    if (is_down_kind())
        down_container = make_child<Node2D>("DownPlantContainer");
    if (kind == PlantType::P001PeaShooterSingle || kind == PlantType::P035CornPult)
        make_child<Node>("AttackComponent");
    // The mushrooms the tests plant sleep by day, as theirs do.
    sleep_in_day = kind == PlantType::P011FumeShroom || kind == PlantType::P043GloomShroom;
}

void TestPlant::init_plant(LawnCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) {
    cell = &plant_cell;
    imitater_material = is_imitater_material;
    zombie_mode = is_zombie_mode;
    // The cell must be set by now, as change_cell_terrain does nothing without one.
    change_cell_terrain();
}

void TestPlant::die() {
    if (dead_)
        return;
    // Set before the signal, so a listener that calls die again returns at once.
    dead_ = true;
    change_cell_terrain();
    death.emit();
    queue_free();
}

PlantStateMap TestPlant::gat_save_game_data_plant() const {
    return PlantStateMap{sleeping, kind, hp, imitater_material, std::nullopt};
}

void TestPlant::load_game_data_plant(const PlantStateMap& map) {
    // Loading can wake a plant but not put it to sleep: an awake one stays awake even when the map
    // says sleeping.
    if (sleeping && !map.is_sleeping)
        sleeping = false;
    hp = map.curr_hp;
}

void TestPlant::register_scenes() {
    SceneLibrary& library = SceneLibrary::singleton();
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const std::string path(row.plant_scenes.path());
        // A path that already has a scene keeps it, so a second call adds nothing.
        if (path.empty() || library.has(path))
            continue;
        // The builder outlives this loop, so it captures a copy of the kind.
        const PlantType kind = row.kind;
        library.register_scene(path, [kind] { return std::make_unique<TestPlant>(kind); });
    }
}

PlantCharacter::PlantCharacter(PlantType plant_kind) : TestPlantOn(name_of(plant_kind), plant_kind) {}

std::unique_ptr<PlantCharacter> PlantCharacter::make(int max_hp, int lane, PlantType kind) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto plant = std::make_unique<PlantCharacter>(kind);
    CharacterSceneBuilder::build_plant(*plant, entry);
    plant->lane = lane;
    return plant;
}

PlantCharacter* PlantCharacter::put(PlantCell& cell, PlantType kind) {
    std::unique_ptr<PlantCharacter> made =
        make(CharacterKindData::default_plant().max_hp, cell.row_col[0], kind);
    made->init_plant(cell, false, false);
    const PlacePlantInCell slot =
        Global::singleton()->character_registry().get_plant_condition(kind).place_plant_in_cell;
    PlantCharacter* plant = cell.plant_container_node(slot)->add_child(std::move(made));
    cell.set_plant_in_cell(slot, *plant);
    plant->signal_character_death().connect(&cell, [&cell, plant] { cell.one_plant_free(*plant); });
    cell.signal_plant_create.emit(&cell, kind);
    return plant;
}

// Stores values that _ready acts on, so call it before the plant enters the tree. A missing type
// means IsNorm, while a missing flag leaves its field as it was.
void PlantCharacter::init_plant(const InitDict& dict) {
    const Variant* init_type = find(dict, E_PInitAttr::CharacterInitType);
    character_init_type =
        init_type ? static_cast<E_CharacterInitType>(init_type->to_int()) : E_CharacterInitType::IsNorm;
    if (const Variant* v = find(dict, E_PInitAttr::IsImitaterMaterial))
        is_imitater_material = v->to_bool();
    if (const Variant* v = find(dict, E_PInitAttr::IsZombieMode))
        is_zombie_mode = v->to_bool();
}

void PlantCharacter::init_plant(LawnCell& plant_cell, bool, bool) {
    cell = &plant_cell;
    change_cell_terrain();
}

void PlantCharacter::_ready() {
    Character000Base::_ready();
    if (is_imitater_material && body())
        body()->imitater_update_material();
}

void PlantCharacter::be_zombie_eat(int attack_value, Character000Base* attack_zombie) {
    if (bitten_by_attackers_only) {
        // With the switch on, a bite counts only from a zombie whose is_attack is true. A null
        // attacker gives a null cast and is turned away too.
        auto* zombie = dynamic_cast<Zombie000Base*>(attack_zombie);
        if (kind == PlantType::P018Squash || !zombie || !zombie->is_attack)
            return;
    }
    Character000Base::be_zombie_eat(attack_value, attack_zombie);
}

void PlantCharacter::character_death() {
    if (is_death)
        return;
    change_cell_terrain();
    Character000Base::character_death();
    if (is_death_free)
        queue_free();
}

void PlantCharacter::character_death_not_disappear() {
    // Cleared before the loss, since character_death reads it to decide whether to free the node.
    is_death_free = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(true);
}

void PlantCharacter::hurt_box_off() {
    hurt_box_component()->disable_component(ComponentNormBase::E_IsEnableFactor::Character);
}

PlantStateMap PlantCharacter::gat_save_game_data_plant() const {
    // The kind is the one value taken from the plant; hit points are written as 0 whatever it has
    // left.
    return PlantStateMap{false, kind, 0, false, std::nullopt};
}

}  // namespace lk::game::test

/*
 * Gives the lawn a light plant that can be created by scene path, bound to a cell and killed. The
 * scene library calls the creators registered here, init_plant then ties the plant to its cell,
 * and die undoes the terrain change before it announces the death.
 */
#include "battle/test_plant.h"

#include <memory>

#include "engine/scene/scene_library.h"
#include "game/core/character_registry.h"

namespace lk::game::test {

TestPlant::TestPlant(PlantType plant_kind)
    : Node2D("Plant" + std::to_string(int(plant_kind))), kind(plant_kind) {
    body = make_child<Node2D>("Body");
    if (is_down_kind())
        down_container = make_child<Node2D>("DownPlantContainer");
    if (kind == PlantType::P001PeaShooterSingle || kind == PlantType::P035CornPult)
        make_child<Node>("AttackComponent");
    // The mushrooms the tests plant sleep by day, as theirs do.
    sleep_in_day = kind == PlantType::P011FumeShroom || kind == PlantType::P043GloomShroom;
}

void TestPlant::init_plant(PlantCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) {
    cell = &plant_cell;
    imitater_material = is_imitater_material;
    zombie_mode = is_zombie_mode;
    if (is_down_kind())
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
}

void TestPlant::die() {
    // Shovelling and disappearing both end here, and a second call must neither change the terrain
    // again nor emit the death twice.
    if (dead_)
        return;
    dead_ = true;
    // A plant that was not given a cell by init_plant has no terrain to give back.
    if (is_down_kind() && cell)
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
    // Listeners run while the node still exists, since it is only queued for freeing afterwards.
    death.emit();
    queue_free();
}

PlantStateMap TestPlant::gat_save_game_data_plant() const {
    return PlantStateMap{sleeping, kind, hp, imitater_material, std::nullopt};
}

void TestPlant::load_game_data_plant(const PlantStateMap& map) {
    // Loading can wake a sleeping plant but does not put an awake one to sleep.
    if (sleeping && !map.is_sleeping)
        sleeping = false;
    hp = map.curr_hp;
}

void TestPlant::register_scenes() {
    SceneLibrary& library = SceneLibrary::singleton();
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const std::string path(row.plant_scenes.path());
        // Skipping known paths makes a repeated call harmless; if two rows shared a path, the
        // first row's kind would stay.
        if (path.empty() || library.has(path))
            continue;
        const PlantType kind = row.kind;
        library.register_scene(path, [kind] { return std::make_unique<TestPlant>(kind); });
    }
}

}  // namespace lk::game::test

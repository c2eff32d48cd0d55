/*
 * Keeps one map per side from a kind to the function that makes its root, and turns both maps into
 * scene builders. The add functions fill the maps through the kind objects of PlantKindClass and
 * ZombieKindClass; register_scenes then finds each kind's row and hands its function on under the
 * row's scene path. It has to run after the adds, since a class named later gets no scene until
 * the next call.
 */
#include "game/character/character_kind_classes.h"

#include <string>

#include "engine/core/log.h"
#include "game/character/character_scene_builder.h"
#include "game/core/character_registry.h"

namespace lk::game {

namespace {

// A local static is built at the first call, so a kind object constructed during static
// initialisation finds its map ready whatever order the source files initialise in.
std::map<PlantType, CharacterKindClasses::MakeRoot>& plant_classes() {
    static std::map<PlantType, CharacterKindClasses::MakeRoot> classes;
    return classes;
}

std::map<ZombieType, CharacterKindClasses::MakeRoot>& zombie_classes() {
    static std::map<ZombieType, CharacterKindClasses::MakeRoot> classes;
    return classes;
}

}  // namespace

void CharacterKindClasses::add_plant(PlantType kind, MakeRoot make_root) {
    plant_classes().insert_or_assign(kind, std::move(make_root));
}

void CharacterKindClasses::add_zombie(ZombieType kind, MakeRoot make_root) {
    zombie_classes().insert_or_assign(kind, std::move(make_root));
}

const std::map<PlantType, CharacterKindClasses::MakeRoot>& CharacterKindClasses::plants() {
    return plant_classes();
}

const std::map<ZombieType, CharacterKindClasses::MakeRoot>& CharacterKindClasses::zombies() {
    return zombie_classes();
}

void CharacterKindClasses::register_scenes(SceneLibrary& library) {
    // The map runs in ascending kind order, so scenes register in the same order whatever order
    // the classes were named in.
    for (const auto& [kind, make_root] : plant_classes()) {
        const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
        if (!row) {
            print_error("plant kind " + std::to_string(int(kind)) +
                        " has a class but no row in the kind table");
            continue;
        }
        if (!library.has(row->plant_scenes.path()))
            CharacterSceneBuilder::register_plant_scene(std::string(row->plant_scenes.path()), kind,
                                                        make_root, library);
    }
    for (const auto& [kind, make_root] : zombie_classes()) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        if (!row) {
            print_error("zombie kind " + std::to_string(int(kind)) +
                        " has a class but no row in the kind table");
            continue;
        }
        if (!library.has(row->zombie_scenes.path()))
            CharacterSceneBuilder::register_zombie_scene(std::string(row->zombie_scenes.path()), kind,
                                                         make_root, library);
    }
}

}  // namespace lk::game

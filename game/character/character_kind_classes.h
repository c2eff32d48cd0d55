#pragma once
// CharacterKindClasses: the class of every plant and zombie kind that has one. A kind's own .cpp names
// its class once, at namespace scope:
//
//   const PlantKindClass<Plant002SunFlower> kClass{PlantType::P002SunFlower};
//
// and register_scenes (game/register_scenes.h) then puts a builder under the kind's scene path (its row
// in the kind table): the class's root, built with the shared character frame from the kind's entry in
// res/data/characters. So a new kind is its row, its data entry and its class, and nothing else names it.
// Classes are named during static initialisation, before main; the game thread reads them afterwards.
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "engine/scene/scene_library.h"
#include "game/character/character_000_base.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class CharacterKindClasses {
  public:
    using MakeRoot = std::function<std::unique_ptr<Character000Base>()>;

    // A second class for a kind replaces the first.
    static void add_plant(PlantType kind, MakeRoot make_root);
    static void add_zombie(ZombieType kind, MakeRoot make_root);

    // Each kind with a class: its scene, unless the library has a builder for the path already. A kind
    // with a class but no row is reported and skipped.
    static void register_scenes(SceneLibrary& library);

    static const std::map<PlantType, MakeRoot>& plants();
    static const std::map<ZombieType, MakeRoot>& zombies();
};

// Names T (default-constructible, on the plant base) as the class of a plant kind.
template <class T>
struct PlantKindClass {
    explicit PlantKindClass(PlantType kind) {
        CharacterKindClasses::add_plant(kind, [] { return std::make_unique<T>(); });
    }
};

// Names T (on the zombie base; made from the kind when it takes one, else default-constructed) as the
// class of a zombie kind; one class may serve several kinds.
template <class T>
struct ZombieKindClass {
    explicit ZombieKindClass(ZombieType kind) {
        if constexpr (std::is_constructible_v<T, ZombieType>)
            CharacterKindClasses::add_zombie(kind, [kind] { return std::make_unique<T>(kind); });
        else
            CharacterKindClasses::add_zombie(kind, [] { return std::make_unique<T>(); });
    }
};

}  // namespace lk::game

#pragma once
// Doubles for the detectors and bites: a battlefield item with a detection box, and builders that give
// a character a detector with one ray, inside an attack component or on its own. Plants in cells are
// the shared PlantCharacter.
#include <memory>
#include <string>

#include "character_doubles.h"
#include "engine/physics/area_2d.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/detect_component.h"
#include "support/test_plant.h"

namespace lk::game::test {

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

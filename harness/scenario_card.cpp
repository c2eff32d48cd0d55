#include "harness/scenario_card.h"

#include <string>

namespace lk::harness {

ScenarioCard::ScenarioCard(game::PlantType plant)
    : Node2D("ScenarioCard" + std::to_string(int(plant))), plant_(plant) {
    picture_ = add_child(copy_character_static());
}

// The hand draws the picture's first child as the ghost; a headless run draws nothing.
std::unique_ptr<Node2D> ScenarioCard::copy_character_static() {
    auto picture = std::make_unique<Node2D>("CharacterStatic");
    picture->make_child<Node2D>("Picture");
    return picture;
}

}  // namespace lk::harness

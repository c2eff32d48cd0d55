#pragma once
// Scenario: a battle to run headless and what happens in it, as read from a scenario file
// (ScenarioReader; the format is in README.md). It names the level record, the seed, the last step and
// the actions, each at the physics step after which it happens, in the order they happen (actions of
// one step in file order). Steps count the physics steps run since the battle entered the tree.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/scene_tree.h"
#include "game/core/character_kinds.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::harness {

struct ScenarioAction {
    enum class Kind { Plant, Dig, Zombie, Click, Move, Key, TimeScale, Pause, Resume, AddSun, AddBrain, Dump };
    enum class Button { Left, Right };

    Kind kind = Kind::Dump;
    int64_t step = 0;
    int index = 0;  // its place in the file, for messages
    game::PlantType plant = game::PlantType::Null;
    game::ZombieType zombie = game::ZombieType::Null;
    int row = 0;  // the cell's row or the zombie's lane, 0 at the top
    int column = 0;  // 0 at the house
    double x = 0.0;  // the zombie's global x
    Vector2 at;  // a screen point of the 800 x 600 canvas
    Button button = Button::Left;
    int key = 0;  // SDL_Keycode
    double scale = 1.0;
    int sun = 0;  // sun or brains given
    bool pay = true;  // a plant's card pays its sun cost
};

struct Scenario {
    static constexpr int kMaxEndStep = 10'000'000;
    static constexpr double kMaxTimeScale = SceneTree::kMaxStepsPerFrame;

    std::string file;  // where it was read from, for messages
    Ref<game::ResourceLevelData> level;
    uint64_t seed = 0;
    int64_t end_step = 0;
    std::vector<ScenarioAction> actions;  // by step, file order within a step
    // Whether the bot may plant from the stand-in bank when the battle's own bank has no cards.
    bool stand_in_bank = true;
};

}  // namespace lk::harness

#pragma once
// ScenarioRunner: plays a scenario in a tree whose game services are running and whose scenes are
// registered (as the program sets them up). It seeds the game's random source, opens the level's battle
// scene (or takes the one a level-choice screen opened for the scenario's level record), adds the
// scenario's bank (ScenarioBank) and steps the battle in drawn frames of 1/60 s of real
// time, each running as many physics steps as the time scale says; a frame is cut short where an action
// is due, so every action happens after exactly its step, at any whole time scale. Actions reach the
// battle as a player's do (PlayerInput): a plant is its card's click and a click on the cell's screen
// point, a dig the shovel's click and the cell's. With a bot, the bot plays as well.
//
// The run ends at end_step, when the battle ends ("win_main_game": won; "zombie_go_home" that the battle
// takes as its loss: lost, while one it ignores, outside the main game, changes nothing) or when
// the battle has left the tree, and the last line on `out` is {"result":"won"|"lost"|"running","step":N}
// with the step the battle ended in (the last step run when it is still running). Dumps go to `out` as they are
// due; the game's console lines go to the log as always.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/scene_tree.h"
#include "harness/player_input.h"
#include "harness/scenario.h"
#include "harness/scenario_bank.h"

namespace lk::harness {

class ScenarioBot;

class ScenarioRunner {
  public:
    enum class Result { Running, Won, Lost };
    // How often the bot looks at the battle.
    static constexpr int64_t kBotPeriod = 15;

    ScenarioRunner(SceneTree& tree, const Scenario& scenario, std::ostream& out, bool bot = false);
    ~ScenarioRunner();

    // Plays the scenario; the process exit code (0, or 2 when the level's battle cannot open).
    int run();
    // For a run that is the whole program's: the tree quits as the battle's result is known, so the screen
    // the game opens after a battle, which nothing would show, is not made.
    void set_quit_at_result(bool quit) { quit_at_result_ = quit; }

    Result result() const { return result_; }
    int64_t step() const;
    // The step the battle ended in, or the last step run while it is still running.
    int64_t end_step() const { return result_ == Result::Running ? step() : end_step_; }
    static std::string_view result_name(Result result);

  private:
    bool open_battle();
    void act(const ScenarioAction& action);
    // Frames until the step is reached (or the battle ends).
    void run_to(int64_t stop);
    game::MainGameManager* battle() const;
    void plant(const ScenarioAction& action, game::MainGameManager& battle);
    void dig(const ScenarioAction& action, game::MainGameManager& battle);
    void place_zombie(const ScenarioAction& action, game::MainGameManager& battle);
    static game::PlantCell* cell_under(game::MainGameManager& root, int row, double x);
    void warn(const ScenarioAction& action, std::string_view what) const;
    void end(Result result);
    void end(Result result, int64_t at);
    // Ends the run as lost when a zombie reached the house and the battle took it as its loss.
    void check_lost();

    SceneTree& tree_;
    const Scenario& scenario_;
    std::ostream& out_;
    PlayerInput input_;
    Object listener_;  // the subscriber of the battle's end
    WeakRef<ScenarioBank> bank_;
    std::unique_ptr<ScenarioBot> bot_;
    uint64_t first_step_ = 0;
    Result result_ = Result::Running;
    int64_t end_step_ = 0;
    bool quit_at_result_ = false;
    int64_t home_step_ = -1;  // the step a zombie reached the house in, until the battle's state is read
};

}  // namespace lk::harness

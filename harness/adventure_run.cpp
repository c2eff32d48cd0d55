/*
 * Walks a tree of scenes through each page and tile of the level-choice screen and writes one JSON
 * line per level, then a tally. run() sets up the profile, counts pages and tiles and hands each
 * non-empty tile to play(), which opens the screen anew, clicks the tile and lets a ScenarioRunner
 * fight the battle. Both go through open_screen(), which replaces the current scene, so a screen
 * or tile pointer is good only until the next call. The profile has to be current and its session
 * reloaded before the first screen opens, since locked tiles depend on that progress.
 */
#include "harness/adventure_run.h"

#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "game/choose_level/choose_level_button.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/user_manager.h"
#include "game/ui/main_game_leave.h"
#include "harness/scenario.h"
#include "harness/scenario_runner.h"

namespace lk::harness {

namespace {

// Checks only the upper bounds, so page and index must not be negative. A child that is not a
// level tile gives null through the cast, just as an index past the end does.
game::ChooseLevelButton* tile_of(const game::ChooseLevel& screen, int page, int index) {
    const std::vector<Control*>& pages = screen.all_pages_array();
    if (page >= int(pages.size()) || index >= pages[size_t(page)]->child_count())
        return nullptr;
    return dynamic_cast<game::ChooseLevelButton*>(pages[size_t(page)]->child(index));
}

}  // namespace

AdventureRun::AdventureRun(SceneTree& tree, std::ostream& out, uint64_t seed, int64_t end_step)
    : tree_(tree), out_(out), input_(tree), seed_(seed), end_step_(end_step) {}

game::ChooseLevel* AdventureRun::open_screen(int page) {
    game::Global* global = game::Global::singleton();
    const std::string* path =
        global ? global->main_scene_registry().get_main_scene(game::MainScenes::ChooseLevelAdventure) : nullptr;
    if (!path)
        return nullptr;
    tree_.change_scene(*path);
    // A frame of zero length lets the tree take up the new scene before current_scene() is read,
    // without moving game time on.
    tree_.process_frame(0.0);
    auto* screen = dynamic_cast<game::ChooseLevel*>(tree_.current_scene());
    const int pages = screen ? int(screen->all_pages_array().size()) : 0;
    // The screen opens on the page of the level played last; the next button turns the pages.
    const auto* next = screen ? screen->get_node_as<Control>("Next") : nullptr;
    // The number of turns is capped at the number of pages: with 5 pages at most 5 clicks are
    // made, so a button that does not bring the page up ends in null and not in an endless loop.
    for (int turns = 0; next && screen->curr_page != page && turns < pages; ++turns) {
        input_.click(PlayerInput::middle_of(*next));
        tree_.process_frame(0.0);
    }
    return screen && screen->curr_page == page ? screen : nullptr;
}

std::string_view AdventureRun::play(int page, int index, int64_t& step, int& tries) {
    ScenarioRunner::Result result = ScenarioRunner::Result::Running;
    // Any result but a win goes round again, a battle still Running at its end included. On
    // return, tries holds the battles begun, not counting a look that found the tile locked.
    for (tries = 0; tries < kTries && result != ScenarioRunner::Result::Won;) {
        game::ChooseLevel* screen = open_screen(page);
        game::ChooseLevelButton* tile = screen ? tile_of(*screen, page, index) : nullptr;
        // Before the first try this reports "locked"; on a later one the result of the last battle
        // stands.
        if (!tile || tile->is_locked())
            return tries == 0 ? "locked" : ScenarioRunner::result_name(result);
        ++tries;
        Scenario scenario;
        scenario.file = "adventure " + std::to_string(page + 1) + "-" + std::to_string(index + 1);
        scenario.level = tile->curr_level_data_game_para();
        // tries has already been raised, so the first try gets the plain seed: with seed 7 the
        // five tries use 7, 8, 9, 10 and 11.
        scenario.seed = seed_ + uint64_t(tries - 1);
        scenario.end_step = end_step_;
        scenario.stand_in_bank = false;
        // Seeded before the click, so the battle the tile opens draws from the try's seed.
        game::RandomSource::global().set_seed(scenario.seed);
        input_.click(PlayerInput::middle_of(*tile->button()));
        tree_.process_frame(0.0);
        // The runner gets a stream of its own that nobody reads, which keeps out_ to the level
        // lines and the tally.
        std::ostringstream discard;
        ScenarioRunner runner(tree_, scenario, discard, true);
        // On this way out step keeps the value of the try before, or the caller's 0 on the first.
        if (runner.run() != 0) {
            print_error(scenario.file + ": its tile opened no battle");
            return "lost";
        }
        result = runner.result();
        step = runner.end_step();
        // A won battle goes back to the screen by itself; from any other end the player leaves by the
        // battle menu's way to the main menu.
        if (result != ScenarioRunner::Result::Won)
            game::MainGameLeave::return_main_menu(tree_);
        tree_.process_frame(0.0);
    }
    return ScenarioRunner::result_name(result);
}

int AdventureRun::run() {
    game::Global* global = game::Global::singleton();
    game::UserManager* users = global ? global->user_manager() : nullptr;
    if (!users)
        return 2;
    // An empty string from add_user means the profile was made; any text is the reason it was not.
    if (const std::string refused = users->add_user(kProfile); !refused.empty()) {
        print_error("the adventure run needs a data folder without the profile \"" + std::string(kProfile) +
                    "\": " + refused);
        return 2;
    }
    users->set_current_user(kProfile);
    global->reload_session_for_current_user();
    game::ChooseLevel* screen = open_screen(0);
    if (!screen) {
        print_error("the adventure's screen did not open");
        return 2;
    }
    const int pages = int(screen->all_pages_array().size());
    Tally tally;
    for (int page = 0; page < pages; ++page) {
        screen = open_screen(page);
        const int count = screen ? screen->all_pages_array()[size_t(page)]->child_count() : 0;
        for (int index = 0; index < count; ++index) {
            // The tile before this one may have been played, which replaced the scene, so the
            // screen is opened again for each index. The count above is a plain number and
            // outlives that.
            screen = open_screen(page);
            const game::ChooseLevelButton* tile = screen ? tile_of(*screen, page, index) : nullptr;
            // Empty tiles print no line and are not part of the tally's levels.
            if (!tile || tile->is_empty())
                continue;
            int64_t step = 0;
            int tries = 0;
            const std::string_view result = play(page, index, step, tries);
            ++tally.levels;
            (result == "won"      ? tally.won
             : result == "lost"   ? tally.lost
             : result == "locked" ? tally.locked
                                  : tally.running)++;
            out_ << "{\"page\":" << page + 1 << ",\"level\":" << index + 1 << ",\"result\":\"" << result
                 << "\",\"step\":" << step << ",\"tries\":" << tries << "}\n";
            out_.flush();
        }
    }
    out_ << "{\"adventure\":{\"levels\":" << tally.levels << ",\"won\":" << tally.won << ",\"lost\":" << tally.lost
         << ",\"running\":" << tally.running << ",\"locked\":" << tally.locked << "}}\n";
    out_.flush();
    return 0;
}

}  // namespace lk::harness

/*
 * Opens a scenario's battle and drives the scene tree through it, feeding in the actions and the
 * bot at their steps until there is a result, the end step or a quit. run() alternates between
 * doing what is due at the current step and letting run_to() advance the tree to the next step
 * where something is due. Wins and zombies reaching home arrive as events and are turned into
 * result_, which stops both loops. Since the battle can leave the tree meanwhile, battle() is
 * looked up anew rather than kept.
 */
#include "harness/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/tree_pause_manager.h"
#include "game/battle_seams/zombie_row.h"
#include "game/manager/main_game_scenes.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "harness/battle_dump.h"
#include "harness/scenario_bot.h"

namespace lk::harness {

namespace {

using Kind = ScenarioAction::Kind;

}  // namespace

ScenarioRunner::ScenarioRunner(SceneTree& tree, const Scenario& scenario, std::ostream& out, bool bot)
    : tree_(tree), scenario_(scenario), out_(out), input_(tree) {
    if (bot)
        bot_ = std::make_unique<ScenarioBot>(input_, scenario.stand_in_bank);
}

ScenarioRunner::~ScenarioRunner() = default;

std::string_view ScenarioRunner::result_name(Result result) {
    switch (result) {
        case Result::Won:
            return "won";
        case Result::Lost:
            return "lost";
        case Result::Running:
            break;
    }
    return "running";
}

int64_t ScenarioRunner::step() const {
    return int64_t(tree_.physics_frames() - first_step_);
}

game::MainGameManager* ScenarioRunner::battle() const {
    const game::Global* global = game::Global::singleton();
    return global ? global->main_game_as<game::MainGameManager>() : nullptr;
}

bool ScenarioRunner::open_battle() {
    game::Global* global = game::Global::singleton();
    if (!global)
        return false;
    // A battle that a level's tile opened for this very record is played as it stands.
    const bool opened = battle() && global->game_para_as<game::ResourceLevelData>() == scenario_.level.get();
    std::string path;
    if (!opened) {
        path = game::MainGameScenes::open_level(scenario_.level, scenario_.file);
        if (path.empty())
            return false;
        // Seeded before the scene change, so that what the battle draws from this source while it
        // is built already follows the scenario's seed. A battle that was already open keeps the
        // random state it has.
        game::RandomSource::global().set_seed(scenario_.seed);
    }
    if (game::EventBus* bus = game::EventBus::singleton()) {
        bus->subscribe(game::events::kWinMainGame, {&listener_, "scenario_won", [this](const VariantList&) {
                           end(Result::Won);
                       }});
        // The battle hears the zombie after the runner and may ignore it (outside the main game): the
        // step is noted here and the battle's own state read once it has heard.
        bus->subscribe(game::events::kZombieGoHome, {&listener_, "scenario_lost", [this](const VariantList&) {
                           if (home_step_ < 0)
                               home_step_ = step();
                       }});
    }
    if (!opened) {
        tree_.change_scene(path);
        // A frame of no time puts the battle in the tree; step 0 is the battle before its first step.
        tree_.process_frame(0.0);
    }
    game::MainGameManager* root = battle();
    if (!root) {
        print_error(scenario_.file + ": the level's battle did not open");
        return false;
    }
    // The tree owns the bank and frees it with the battle, so bank_ is tested before each later
    // use.
    bank_ = root->card_slot_container()->add_child(std::make_unique<ScenarioBank>(scenario_.level->start_sun));
    // Taken after the opening frame, so that step() counts from 0 here whatever the tree ran
    // before.
    first_step_ = tree_.physics_frames();
    if (bot_)
        game::Global::singleton()->set_time_scale(Scenario::kMaxTimeScale);
    return true;
}

// Returns 2 when the battle does not open and 0 otherwise, a lost battle included; the outcome
// itself is in the line written at the end.
int ScenarioRunner::run() {
    if (!open_battle())
        return 2;
    auto next = scenario_.actions.begin();
    int64_t next_bot = 0;
    while (result_ == Result::Running && !tree_.quit_requested() && battle()) {
        const int64_t now = step();
        // Takes everything due up to now, so next->step is beyond now afterwards and run_to below
        // has a step to go. With actions at 10 and 40, an end step of 100 and no bot, the loop
        // body runs at steps 0, 10, 40 and 100.
        for (; next != scenario_.actions.end() && next->step <= now; ++next)
            act(*next);
        check_lost();
        if (bot_ && now >= next_bot) {
            if (game::MainGameManager* root = battle(); root && bank_)
                bot_->play(*root, *bank_.get());
            next_bot = now + kBotPeriod;
        }
        // Tested after the actions and the bot, so that an action at end_step itself still
        // happens.
        if (now >= scenario_.end_step)
            break;
        int64_t stop = scenario_.end_step;
        if (next != scenario_.actions.end())
            stop = std::min(stop, next->step);
        if (bot_)
            stop = std::min(stop, next_bot);
        run_to(stop);
    }
    out_ << "{\"result\":\"" << result_name(result_) << "\",\"step\":" << end_step() << "}\n";
    out_.flush();
    return 0;
}

// The step the battle ended in, whichever frame it fell in.
void ScenarioRunner::end(Result result, int64_t at) {
    // The first result stands; later events, such as a win after the loss, change nothing.
    if (result_ != Result::Running)
        return;
    result_ = result;
    end_step_ = at;
    if (quit_at_result_)
        tree_.quit();
}

void ScenarioRunner::end(Result result) {
    end(result, step());
}

// A zombie at home is a loss only if the battle agrees, and it may not know yet when the event
// comes. The step noted then is used for the result: a zombie home at step 120 ends the scenario
// at 120 even if the frame ran on to 122. Clearing the note keeps an ignored zombie from being
// counted at a later check.
void ScenarioRunner::check_lost() {
    if (home_step_ < 0)
        return;
    if (const game::MainGameManager* root = battle(); root && root->is_lost())
        end(Result::Lost, home_step_);
    home_step_ = -1;
}

void ScenarioRunner::run_to(int64_t stop) {
    while (step() < stop && result_ == Result::Running && !tree_.quit_requested()) {
        const double scale = tree_.time_scale();
        // A scale of 0 runs no steps; the frames still pass, and a scenario only leaves it by the bot.
        if (!(scale > 0.0)) {
            tree_.process_frame(SceneTree::kPhysicsStep);
            continue;
        }
        // The tree multiplies frame time by the scale, so the last frame is cut to land on stop.
        // At scale 3 with one step left, due is a third of a step, where a full one would
        // overshoot by two. At scale 0.5 the same step needs two steps' worth of time, so min()
        // spreads it over two frames.
        const double due = double(stop - step()) * SceneTree::kPhysicsStep / scale;
        tree_.process_frame(std::min(SceneTree::kPhysicsStep, due));
        check_lost();
    }
}

void ScenarioRunner::warn(const ScenarioAction& action, std::string_view what) const {
    print_warning(scenario_.file + ": action " + std::to_string(action.index) + " at step " +
                  std::to_string(step()) + ": " + std::string(what));
}

void ScenarioRunner::act(const ScenarioAction& action) {
    game::MainGameManager* root = battle();
    // These kinds work on the battle itself, and root is null once an earlier action or frame has
    // closed it. Clicks, moves, keys and the rest go on without a battle.
    switch (action.kind) {
        case Kind::Plant:
        case Kind::Dig:
        case Kind::Zombie:
        case Kind::Dump:
            if (!root) {
                warn(action, "the battle is over");
                return;
            }
            break;
        default:
            break;
    }
    switch (action.kind) {
        case Kind::Plant:
            plant(action, *root);
            break;
        case Kind::Dig:
            dig(action, *root);
            break;
        case Kind::Zombie:
            place_zombie(action, *root);
            break;
        case Kind::Click:
            input_.click(action.at, action.button == ScenarioAction::Button::Left ? MouseButton::Left
                                                                                  : MouseButton::Right);
            break;
        case Kind::Move:
            input_.move(action.at);
            break;
        case Kind::Key:
            input_.key(action.key);
            break;
        case Kind::TimeScale:
            game::Global::singleton()->set_time_scale(action.scale);
            break;
        case Kind::Pause:
        case Kind::Resume:
            if (game::TreePauseManager* pauses = game::TreePauseManager::singleton()) {
                if (action.kind == Kind::Pause)
                    pauses->start_tree_pause(game::TreePauseManager::E_PauseFactor::Menu);
                else
                    pauses->end_tree_pause(game::TreePauseManager::E_PauseFactor::Menu);
            }
            break;
        case Kind::AddSun:
            if (game::EventBus* bus = game::EventBus::singleton())
                bus->push_event(game::events::kAddSunValue, VariantList{Variant(action.sun)});
            break;
        case Kind::AddBrain:
            if (game::EventBus* bus = game::EventBus::singleton())
                bus->push_event(game::events::kAddBrainValue, VariantList{Variant(action.sun)});
            break;
        case Kind::Dump:
            out_ << BattleDump::line(*root, step(), bank_ ? bank_->sun() : 0) << '\n';
            break;
    }
}

void ScenarioRunner::plant(const ScenarioAction& action, game::MainGameManager& root) {
    const game::PlantCellManager* lawn = root.plant_cell_manager();
    game::PlantCell* cell = lawn ? lawn->cell_at(action.row, action.column) : nullptr;
    if (!cell || !bank_) {
        warn(action, "the battle has no such cell");
        return;
    }
    // Sun equal to the cost is enough. The check only refuses early: the cost is taken when the
    // card reports its use, not here.
    if (action.pay && bank_->sun() < ScenarioBank::sun_cost(action.plant)) {
        warn(action, "not enough sun for plant kind " + std::to_string(int(action.plant)));
        return;
    }
    input_.plant(bank_->card(action.plant, action.pay), *cell);
}

void ScenarioRunner::dig(const ScenarioAction& action, game::MainGameManager& root) {
    const game::PlantCellManager* lawn = root.plant_cell_manager();
    game::PlantCell* cell = lawn ? lawn->cell_at(action.row, action.column) : nullptr;
    if (!cell) {
        warn(action, "the battle has no such cell");
        return;
    }
    // The shovel has to be taken up first, since the click on the cell acts with what the hand
    // holds.
    input_.click_shovel();
    input_.click(input_.screen_point(*cell));
}

// The lawn's cell of the row that spans global x, or null off the lawn.
game::PlantCell* ScenarioRunner::cell_under(game::MainGameManager& root, int row, double x) {
    const game::PlantCellManager* lawn = root.plant_cell_manager();
    if (!lawn)
        return nullptr;
    for (int column = 0; column < lawn->row_col()[1]; ++column) {
        game::PlantCell* cell = lawn->cell_at(row, column);
        // The span is half open, so a shared edge belongs to one cell: with cells 80 wide starting
        // at 40, x = 120 is in the second, not the first.
        if (cell && x >= cell->global_position().x && x < cell->global_position().x + cell->size().x)
            return cell;
    }
    return nullptr;
}

// Through the zombie manager's factory, as every battle zombie is made, standing at the lane's
// spawn height.
void ScenarioRunner::place_zombie(const ScenarioAction& action, game::MainGameManager& root) {
    auto* zombies = dynamic_cast<game::ZombieManager*>(root.sub_manager("ZombieManager"));
    game::ZombieRow* row = zombies ? zombies->zombie_row(action.row) : nullptr;
    if (!row) {
        warn(action, "the battle has no such lane");
        return;
    }
    const Vector2 at{action.x, row->zombie_create_position().global_position().y};
    // Null when x is off the lawn, for instance to the right of it; the zombie then gets a default
    // InitSpecial and its creation is still tried.
    game::PlantCell* cell = cell_under(root, action.row, action.x);
    // A kind that drops onto a cell comes down on the cell under x, as when a card plays it there.
    const game::ZombieManager::InitSpecial special =
        cell ? game::ZombieManager::special_for_cell(action.zombie, *cell) : game::ZombieManager::InitSpecial();
    if (!zombies->create_norm_zombie(action.zombie, row, {{game::Zombie000Base::E_ZInitAttr::Lane, Variant(action.row)}}, at,
                                     special))
        warn(action, "no zombie of kind " + std::to_string(int(action.zombie)) + " was made");
}

}  // namespace lk::harness

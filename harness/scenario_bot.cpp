/*
 * Goes down a fixed list of helpers on each call and stops at the first that takes the turn, so
 * dialog and seed chooser come before any collecting or planting.
 */
#include "harness/scenario_bot.h"

namespace lk::harness {

void ScenarioBot::play(game::MainGameManager& battle, ScenarioBank& bank) {
    if (dialog_.read(battle) || chooser_.choose(battle))
        return;
    collector_.collect(battle);
    if (battle.main_game_progress() != game::MainGameManager::E_MainGameProgress::MAIN_GAME)
        return;
    if (BotZombieSide::applies(battle)) {
        zombie_side_.play(battle);
        return;
    }
    if (mini_games_.play(battle))
        return;
    if (!cards_.chosen())
        cards_.choose(battle);
    planter_.plant(battle, bank);
}

}  // namespace lk::harness

/*
 * Lets a zombie turn back at random: judge_is_run, called by name from its clips, draws until it
 * turns, and from then on only checks whether it has gone far enough to be removed.
 */
#include "game/character/zombie/zombie_020_yeti.h"

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/character/character_kind_classes.h"
#include "game/core/random_source.h"

namespace lk::game {

const ZombieKindClass<Zombie020Yeti> kZombie020YetiClass{ZombieType::Z020Yeti};

Zombie020Yeti::Zombie020Yeti() : Zombie001Norm(ZombieType::Z020Yeti) {
    set_name("Zombie020Yeti");
    register_method("judge_is_run", [this](const VariantList&) {
        if (!is_death)
            judge_is_run();
        return Variant();
    });
}

void Zombie020Yeti::ready_norm() {
    Zombie001Norm::ready_norm();
    const BattleContext* battle = BattleContext::running();
    // A battle value of -1.0 means not set, and the default of 0.2 then stays.
    if (const BattleRoot* main_game = battle ? battle->main_game : nullptr;
        main_game && main_game->yeti_run_probability() != -1.0)
        probability_run = main_game->yeti_run_probability();
}

void Zombie020Yeti::judge_is_run() {
    if (is_run_end) {
        if (global_position().x > kRemoveX)
            character_death_disappear();
        return;
    }
    // With 0.2, a draw of 0.15 turns it and one of 0.2 does not.
    if (RandomSource::global().randf() < probability_run) {
        update_direction_x_root(-1);
        is_run_end = true;
    }
}

}  // namespace lk::game

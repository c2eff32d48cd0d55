/*
 * Waits armed for the end of the RV clip and then asks the running battle for one zombie. Arming
 * comes through the registered set_active method, disarming through the clip's end or cleanup,
 * which also stops listening.
 */
#include "game/character/zombie/boss/boss_rv.h"

#include <string>

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/zombie_row.h"
#include "game/camera/main_game_camera.h"

namespace lk::game {

BossRV::BossRV(RandomSource& random) : BossPart("BossRV"), random_(&random) {
    register_method("set_active", [this](const VariantList& args) {
        // A call without arguments arms the spawner; an explicit false disarms it.
        set_active(args.empty() || args[0].to_bool());
        return Variant();
    });
}

void BossRV::cleanup() {
    stop_listening();
    armed_ = false;
}

void BossRV::on_clip_finished(const std::string& clip) {
    if (clip != kClip || !armed_)
        return;
    // Disarmed before the battle is checked, so a request that finds no battle or no rows is
    // dropped, not carried over to a later clip.
    armed_ = false;
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!zombies || zombies->all_zombie_rows().empty())
        return;
    // Both bounds are included, hence the minus one: five rows give 0 to 4.
    const int row = int(random_->randi_range(0, int64_t(zombies->all_zombie_rows().size()) - 1));
    const double y = rv_spawn_y != 0.0 ? rv_spawn_y : zombies->lane_spawn_global_position(row).y;
    const Zombie026Boss* owner = boss();
    Zombie000Base::InitDict dict{
        {Zombie000Base::E_ZInitAttr::CharacterInitType,
         Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
        {Zombie000Base::E_ZInitAttr::Lane, Variant(row)},
        {Zombie000Base::E_ZInitAttr::CurrWave, Variant(owner ? owner->curr_wave : 0)},
    };
    zombies->create_norm_zombie(rv_zombie_kind, zombies->zombie_row(row), std::move(dict),
                                Vector2{kSpawnX + rv_spawn_offset.x, y} + MainGameCamera::kLawnView);
}

}  // namespace lk::game

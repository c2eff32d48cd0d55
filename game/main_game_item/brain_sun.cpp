/*
 * Sends a sun worth brains to its own target and pays it through the event bus. The target is
 * looked up afresh from the running battle, through its cards and then the zombie bank, with a
 * fallback at each missing link. Payment is an event holding sun_value, so nothing is credited
 * here directly.
 */
#include "game/main_game_item/brain_sun.h"

#include <string>

#include "engine/core/log.h"
#include "game/battle_seams/battle_cards.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/battle_seams/seed_bank.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"

namespace lk::game {

Sun::Destination BrainSun::destination() const {
    const BattleContext* context = BattleContext::running();
    const BattleRoot* battle = context ? context->main_game : nullptr;
    const BattleCards* cards = battle ? context->cards : nullptr;
    if (!cards) {
        print_line("error: BrainSun 无法获取僵尸卡槽目标位置");
        return {{}, true};
    }
    const BattleSeedBank* bank = cards->zombie_battle_bank();
    // A missing bank, a missing marker and a marker that is not a Node2D all give null here and
    // end at the default target below.
    if (auto* marker = bank ? dynamic_cast<const Node2D*>(bank->marker_2d_sun_target()) : nullptr)
        return {marker->global_position(), true};
    return {default_target(*battle), true};
}

void BrainSun::pay() const {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kAddBrainValue, sun_value);
}

void BrainSun::register_scene(SceneLibrary& library) {
    const std::string path(kScene);
    if (!library.has(path))
        library.register_scene(path, [] { return build(std::make_unique<BrainSun>(), kTexture); });
}

}  // namespace lk::game

/*
 * Runs two separate paths from ready_norm: the blow clip, whose method key calls blow_away_fog,
 * and the wither task, which ends the plant after a delay. Neither waits for the other, so the
 * plant's life depends on blover_time and not on the clip's length.
 */
#include "game/character/plant/plant_028_blover.h"

#include "engine/anim/animation_player.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/hp_component.h"
#include "game/character/family_numbers.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"

namespace lk::game {

const PlantKindClass<Plant028Blover> kPlant028BloverClass{PlantType::P028Blover};

Plant028Blover::Plant028Blover() : Plant000Base("Plant028Blover", PlantType::P028Blover) {
    register_method("blow_away_fog", [this](const VariantList&) {
        blow_away_fog();
        return Variant();
    });
}

void Plant028Blover::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "blover", name());
    // The member's own value, 2.0, is the default, and the range is 0 to 60 seconds.
    blover_time = numbers.real("blover_time", blover_time, 0.0, 60.0);
    numbers.report_unknown();
}

void Plant028Blover::ready_norm() {
    Plant000Base::ready_norm();
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
        player && player->has_animation(kBlow))
        player->play(kBlow, 0.0);
    run(wither());
}

Task Plant028Blover::wither() {
    co_await wait(blover_time, Clock::Scaled);
    // Death normally goes through the hit points; a plant without that component dies directly.
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(false);
    else
        character_death();
}

void Plant028Blover::blow_away_fog() {
    if (is_blow_away_once)
        return;
    // Set before the calls below, so a second method key, or a call made from within them, does
    // nothing.
    is_blow_away_once = true;
    const BattleContext* battle = BattleContext::running();
    if (BattleRoot* main_game = battle ? battle->main_game : nullptr)
        main_game->blow_away_fog();
    // The event goes out even when no battle root was found, since clearing fog and blowing
    // zombies away are independent.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kBloverBlowAwayInSkyZombie);
}

}  // namespace lk::game

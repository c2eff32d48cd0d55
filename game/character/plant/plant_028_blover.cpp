#include "game/character/plant/plant_028_blover.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/hp_component.h"
#include "game/character/family_numbers.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/main_game_item/fog/fog.h"
#include "game/manager/background_manager.h"
#include "game/manager/main_game_manager.h"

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
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(false);
    else
        character_death();
}

void Plant028Blover::blow_away_fog() {
    if (is_blow_away_once)
        return;
    is_blow_away_once = true;
    const Global* global = Global::singleton();
    const auto* battle = global ? dynamic_cast<const MainGameManager*>(global->main_game()) : nullptr;
    const auto* background =
        battle ? dynamic_cast<const BackgroundManager*>(battle->sub_manager("BackgroundManager")) : nullptr;
    if (auto* fog = background ? dynamic_cast<Fog*>(background->fog()) : nullptr)
        fog->be_flow_away();
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kBloverBlowAwayInSkyZombie);
}

}  // namespace lk::game

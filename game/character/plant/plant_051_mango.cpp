/*
 * Hurts and slows a zombie that bites the plant, provided bites_back finds the conditions met at
 * that very bite.
 */
#include "game/character/plant/plant_051_mango.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/hp_component.h"
#include "game/core/global.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

const PlantKindClass<Plant051Mango> kPlant051MangoClass{PlantType::P051Mango};

void Plant051Mango::_be_zombie_eat_once_special(Character000Base* attack_zombie) {
    if (!attack_zombie || !bites_back())
        return;
    if (HpComponent* hp = attack_zombie->hp_component())
        hp->Hp_loss(kMangoBiteBack, AttackMode::Norm);
    // The slowing does not depend on the biter having an HpComponent.
    attack_zombie->be_ice_decelerate(kMangoSlowSeconds);
}

bool Plant051Mango::bites_back() const {
    // Plants set up for any purpose other than normal play never bite back.
    if (character_init_type != E_CharacterInitType::IsNorm)
        return false;
    const Global* global = Global::singleton();
    // Outside a main game level stays null, and the answer is then false.
    const auto* level = global && global->main_game() ? global->game_para_as<ResourceLevelData>() : nullptr;
    const LawnCell* cell = plant_cell();
    return level && level->is_day && cell && cell->produces_sun();
}

}  // namespace lk::game

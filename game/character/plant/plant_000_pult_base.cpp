/*
 * Swaps the lobbing attack component into the shooter's assembly through the factory method that
 * add_kind_components calls.
 */
#include "game/character/plant/plant_000_pult_base.h"

#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"

namespace lk::game {

std::unique_ptr<AttackComponentBulletBase> Plant000PultBase::make_attack_component() const {
    return std::make_unique<AttackComponentBulletPultBase>();
}

}  // namespace lk::game

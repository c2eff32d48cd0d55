/*
 * Applies the squash's position rule to zombies and leaves plants to the base filter.
 */
#include "game/character/components/detect_component_squash.h"

#include "engine/core/log.h"
#include "game/character/character_000_base.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

bool DetectComponentSquash::_judge_enemy_is_can_be_attack(Character000Base* enemy) {
    if (!enemy || is_other_lane(*enemy))
        return false;
    if (enemy->character_type() == CharacterType::Plant)
        return DetectComponent::_judge_enemy_is_can_be_attack(enemy);
    auto* zombie = dynamic_cast<Zombie000Base*>(enemy);
    if (!zombie) {
        print_error("检测到非角色类敌人");
        return false;
    }
    if ((zombie->curr_be_attack_status() & can_attack_zombie_status) == 0)
        return false;
    const Character000Base* self = owner_character();
    // Equal x does not count: with the plant at 300, a flagged zombie at 300 is refused and one at
    // 299 passes.
    if (zombie->is_trigger_squash_pos_judge && self &&
        !(zombie->global_position().x < self->global_position().x))
        return false;
    // The filter itself stores the target, so queries that call it move the target too.
    set_enemy_can_be_attacked(zombie);
    return true;
}

}  // namespace lk::game

/*
 * Spreads the splash of one hit in two passes: the first collects the overlapped characters that
 * qualify, since the share depends on how many there are, and the second strikes them one by one.
 * For each character touch_enemy runs before the lane check and attack_enemy after it, and
 * subclasses hang their extra effects on these two.
 */
#include "game/bullet/component/spatter_component.h"

#include <algorithm>
#include <cstdlib>

#include "game/character/character_000_base.h"

namespace lk::game {

void SpatterComponent::spatter_all_area_zombie(Character000Base* direct_hit_enemy, int lane) {
    Area2D* area = area_2d_spatter();
    if (!area)
        return;
    collected_.clear();
    for (Area2D* other : area->get_overlapping_areas()) {
        auto* character = other->owner_object_as<Character000Base>();
        if (!character || character == direct_hit_enemy)
            continue;
        const int status = character->curr_be_attack_status();
        const CharacterType side = character->character_type();
        if ((side == CharacterType::Plant && (status & can_attack_plant_status) == 0) ||
            (side == CharacterType::Zombie && (status & can_attack_zombie_status) == 0))
            continue;
        collected_.push_back(character);
    }
    if (collected_.empty())
        return;
    // With a sum of 40 and a range of 1 to 13, two characters get 20, lowered to 13; six get 6.67,
    // cut to 6; fifty get 0, raised to 1. Characters outside the lane limit still count in the
    // divisor.
    const int share = std::clamp(int(double(sum_attack_value) / double(collected_.size())),
                                 int(range_attack_value.x), int(range_attack_value.y));
    // Characters are freed at the end of the frame, so those a share kills stay valid here.
    for (Character000Base* character : collected_) {
        touch_enemy(character);
        if (spatter_lane_up_down == -1 || lane == -1 ||
            std::abs(character->lane - lane) <= spatter_lane_up_down)
            attack_enemy(character, share);
    }
}

void SpatterComponent::attack_enemy(Character000Base* enemy, int damage_per_enemy) {
    enemy->be_attacked_bullet(damage_per_enemy, AttackMode::Penetration, true, false);
}

}  // namespace lk::game

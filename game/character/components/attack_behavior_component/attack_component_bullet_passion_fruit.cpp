/*
 * Picks one lane for each of two throws from the enemies the detector can attack at that moment,
 * then leaves the shot itself to the inherited lane logic. Both throws ask the detector afresh, so
 * the second can follow enemies that moved since the first.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_passion_fruit.h"

#include <algorithm>
#include <vector>

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

AttackComponentBulletPassionFruit::AttackComponentBulletPassionFruit() {
    register_method(std::string(kShootBullet2), [this] { _shoot_bullet2(); });
}

void AttackComponentBulletPassionFruit::_shoot_bullet() {
    DetectComponent* detector = detect_component();
    const Character000Base* character = owner_character();
    const std::vector<Character000Base*> enemies =
        detector ? detector->get_all_enemy_can_be_attacked() : std::vector<Character000Base*>{};
    if (!enemies.empty() && character) {
        const int lane = enemies.front()->lane;
        // The argument is a ray index: 0 above, 1 own, 2 below. For a plant in lane 2, an enemy in
        // lane 1 gives 0, one in lane 2 gives 1, and any other lane gives 2.
        shoot_for_ray_or_own_lane_later(lane == character->lane ? 1 : lane == character->lane - 1 ? 0 : 2);
    }
    play_throw_sfx();
}

void AttackComponentBulletPassionFruit::_shoot_bullet2() {
    DetectComponent* detector = detect_component();
    const Character000Base* character = owner_character();
    const std::vector<Character000Base*> enemies =
        detector ? detector->get_all_enemy_can_be_attacked() : std::vector<Character000Base*>{};
    const auto in_lane = [&](int d) {
        return character && std::any_of(enemies.begin(), enemies.end(), [&](const Character000Base* e) {
                   return e->lane == character->lane + d;
               });
    };
    // Below wins when both neighbours hold enemies. With no enemies this still shoots ray 1,
    // unlike the first throw.
    shoot_for_ray_or_own_lane_later(in_lane(1) ? 2 : in_lane(-1) ? 0 : 1);
    play_throw_sfx();
}

}  // namespace lk::game

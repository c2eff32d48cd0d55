/*
 * Fires one volley around the plant, announcing it before the first projectile is made.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_star.h"

#include "game/character/components/detect_component.h"

namespace lk::game {

void AttackComponentBulletStar::_shoot_bullet() {
    signal_shoot_bullet.emit();
    const DetectComponent* detector = detect_component();
    // Without a detector there is one shot, along ray_direction's fallback (1, 0); a detector with
    // no rays gives none.
    const size_t rays = detector ? detector->ray_area_direction().size() : 1;
    const Vector2 muzzle = marker_position(0);
    for (size_t i = 0; i < rays; ++i) {
        if (shoot_one(attack_bullet_type, get_bullet_paras(muzzle, ray_direction(i))))
            play_throw_sfx();
    }
}

}  // namespace lk::game

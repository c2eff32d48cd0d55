/*
 * Runs two heads from one cool-down, each with its own clip, marker and ray, through one shared
 * shot routine.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_split_pea.h"

#include "game/character/character_000_base.h"

namespace lk::game {

using Attr = Bullet000NormBase::E_InitParasAttr;

AttackComponentBulletSplitPea::AttackComponentBulletSplitPea() {
    register_method(std::string(kShootBullet2), [this] { _shoot_bullet_2(); });
}

void AttackComponentBulletSplitPea::_on_bullet_attack_cd_timer_timeout() {
    // Each clip has its own player, so starting the back one does not replace the front one. If
    // only one clip is missing, that head shoots at once and the other waits for its release
    // frame.
    fire_clip(attack_para, [this] { _shoot_bullet(); });
    fire_clip(
        kBackClip, [this] { _shoot_bullet_2(); }, kBackPlayer);
}

void AttackComponentBulletSplitPea::_shoot_bullet() {
    shoot_head(0);
}

void AttackComponentBulletSplitPea::_shoot_bullet_2() {
    shoot_head(1);
}

void AttackComponentBulletSplitPea::shoot_head(size_t index) {
    const Character000Base* character = owner_character();
    // Built here rather than by get_bullet_paras, to pass these three values only; the lane is -1
    // without an owner character.
    const Bullet000NormBase::BulletParas paras{{Attr::BulletLane, character ? character->lane : -1},
                                               {Attr::Position, in_container(marker_position(index))},
                                               {Attr::Direction, ray_direction(index)}};
    if (shoot_one(attack_bullet_type, paras))
        play_throw_sfx();
}

}  // namespace lk::game

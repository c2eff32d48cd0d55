/*
 * Spins like the small nut and strikes with be_attack_to_death in place of the base's damage call,
 * leaving attack_value and bullet_mode out of it.
 */
#include "game/bullet/bullet_1003_bowling_big.h"

#include "game/bullet/bullet_1001_bowling.h"
#include "game/character/character_000_base.h"

namespace lk::game {

void Bullet1003BowlingBig::_physics_process(double delta) {
    BulletLinear000Base::_physics_process(delta);
    Bullet1001Bowling::spin(*this, delta);
}

void Bullet1003BowlingBig::_attack_zombie(Character000Base* zombie) {
    zombie->be_attack_to_death(trigger_be_attack_sfx);
}

}  // namespace lk::game

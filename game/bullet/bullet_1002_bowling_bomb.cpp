/*
 * Borrows the spin of Bullet1001Bowling and replaces the base's strike entirely, setting off the
 * bomb component instead.
 */
#include "game/bullet/bullet_1002_bowling_bomb.h"

#include "game/bullet/bullet_1001_bowling.h"
#include "game/character/components/bomb_component_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

void Bullet1002BowlingBomb::_physics_process(double delta) {
    BulletLinear000Base::_physics_process(delta);
    Bullet1001Bowling::spin(*this, delta);
}

void Bullet1002BowlingBomb::attack_once(Character000Base* /*enemy*/) {
    // queue_free() is deferred, so a second contact can still arrive before the nut is gone; this
    // check keeps it from bombing twice.
    if (is_queued_for_deletion())
        return;
    if (SoundManager* sound = SoundManager::singleton();
        sound && type_bullet_SFX != SoundManager::TypeBulletSFX::Null)
        sound->play_bullet_attack_SFX(type_bullet_SFX);
    if (auto* bomb = get_node_as<BombComponentBase>("BombComponent"))
        bomb->bomb_once();
    queue_free();
}

}  // namespace lk::game

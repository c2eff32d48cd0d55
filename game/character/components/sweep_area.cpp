/*
 * Removes projectiles that enter the area while flying in the owning zombie's lane, grass balls
 * excepted.
 */
#include "game/character/components/sweep_area.h"

#include "game/battle_seams/collision_layers.h"
#include "game/bullet/bullet_023_grass.h"
#include "game/character/character_000_base.h"

namespace lk::game {

SweepArea::SweepArea() : Area2D("Area2DSweep") {
    set_collision_layer(0);
    set_collision_mask(collision_layers::kBullet);
    set_monitorable(false);
}

void SweepArea::_ready() {
    Area2D::_ready();
    area_entered.connect(this, [this](Area2D* entered) { swallow(entered); });
}

void SweepArea::swallow(Area2D* entered) {
    auto* bullet = entered ? entered->owner_object_as<Bullet000NormBase>() : nullptr;
    const auto* zombie = dynamic_cast<const Character000Base*>(owner());
    // Overlap alone is not enough: a bullet of lane 2 that touches a zombie of lane 3 flies on.
    if (!bullet || !zombie || dynamic_cast<Bullet023Grass*>(bullet) || bullet->lane() != zombie->lane)
        return;
    // Deferred, because the bullet's area is still in use by the signal being handled.
    bullet->queue_free();
}

}  // namespace lk::game

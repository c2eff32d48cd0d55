/*
 * Spreads a volley over three lanes, with ray index i standing for lane row + i - 1. Side shots go
 * out at once if their lane exists and otherwise return as delayed own-lane shots.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_three_pea.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/bullet/bullet_linear_000_base.h"
#include "game/character/character_000_base.h"

namespace lk::game {

using Attr = Bullet000NormBase::E_InitParasAttr;

void AttackComponentBulletThreePea::_ready() {
    // Set after the base start-up so that the lane test stays on whatever the detector says.
    AttackComponentBulletBase::_ready();
    is_lane = true;
}

bool AttackComponentBulletThreePea::lane_exists(int d_row) const {
    const auto* plant = dynamic_cast<const LawnPlant*>(owner());
    const LawnCell* cell = plant ? plant->plant_cell() : nullptr;
    // An owner that is no plant, or has no cell, counts as having no neighbours, so both side
    // shots go to the own lane.
    return cell && cell->neighbour_cell(d_row, 0) != nullptr;
}

void AttackComponentBulletThreePea::_shoot_bullet() {
    for (int i = 0; i < 3; ++i)
        shoot_for_ray_or_own_lane_later(i);
    play_throw_sfx();
}

void AttackComponentBulletThreePea::shoot_for_ray_or_own_lane_later(int i) {
    if (i == 1 || lane_exists(i - 1))
        shoot_for_ray(i, i != 1);
    else
        run(shoot_own_lane_later());
}

Task AttackComponentBulletThreePea::shoot_own_lane_later() {
    co_await wait(kEdgeShotDelay, Clock::Scaled);
    // Lane and muzzle are read after the wait, so the shot leaves from where the plant is then.
    shoot_for_ray(1, false);
}

void AttackComponentBulletThreePea::shoot_for_ray(int i, bool steered) {
    const Character000Base* character = owner_character();
    const int row = character ? character->lane : 0;
    const Vector2 muzzle = marker_position(0);
    Bullet000NormBase::BulletParas paras = get_bullet_paras(muzzle, ray_direction(steered ? size_t(i) : 1));
    // In row 2, i = 0 gives lane 1 and a height of muzzle.y - 100. Only linear projectiles can be
    // steered; another kind keeps the lane but flies straight along its ray.
    paras[Attr::BulletLane] = steered ? row + i - 1 : row;
    Bullet000NormBase* bullet = shoot_one(attack_bullet_type, paras);
    if (auto* linear = dynamic_cast<BulletLinear000Base*>(bullet); linear && steered)
        linear->change_y(muzzle.y + (i - 1) * kLaneHeight);
}

}  // namespace lk::game

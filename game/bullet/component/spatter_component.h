#pragma once
// SpatterComponent: the splash of a projectile's hit. It shares sum_attack_value among the characters
// its splash area "Area2DSpatter" overlaps (as of the last physics step), apart from the character hit
// directly: each share is the sum divided by their number, cut to a whole number and kept within
// range_attack_value. Only characters whose state bit is in the set of their side count; with a lane
// given and spatter_lane_up_down not -1, only those within that many lanes of it are damaged. The
// splash strikes in mode Penetration (a shield loses its share without stopping it), drops allowed,
// without the being-hit sound. The side a splash reaches is set by the area's mask.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class Character000Base;

class SpatterComponent : public Node2D {
  public:
    SpatterComponent() : Node2D("SpatterComponent") {}

    int sum_attack_value = 40;
    Vector2 range_attack_value{1.0, 13.0};
    int spatter_lane_up_down = -1;  // -1: no lane limit
    int can_attack_plant_status = 9;
    int can_attack_zombie_status = 1;

    Area2D* area_2d_spatter() const { return get_node_as<Area2D>("Area2DSpatter"); }

    void spatter_all_area_zombie(Character000Base* direct_hit_enemy, int lane = -1);
    // Every character the splash reaches, before the lane limit decides whether it is damaged.
    virtual void touch_enemy(Character000Base* /*enemy*/) {}
    virtual void attack_enemy(Character000Base* enemy, int damage_per_enemy);

  private:
    std::vector<Character000Base*> collected_;  // reused, so a splash allocates nothing once warm
};

}  // namespace lk::game

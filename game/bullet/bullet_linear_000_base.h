#pragma once
// BulletLinear000Base: a projectile in straight flight (the pea and every kind that flies straight).
// Beyond the base hit rule it bursts on a roof slope it flies into (a hit on nothing), and a shot
// flying left in mode Norm strikes in mode Real, past the shield. A zombie-side straight shot that
// touches a plant hits the cell's Shell plant, else its Norm plant, else its Down plant.
#include <string>

#include "game/bullet/bullet_000_norm_base.h"

namespace lk::game {

class BulletLinear000Base : public Bullet000NormBase {
  public:
    static constexpr double kChangeYSeconds = 0.3;
    static constexpr const char* kErrorNoPlantInCell = "当前植物格子没有检测到可以攻击的植物";

    explicit BulletLinear000Base(std::string name = "BulletLinear000Base");

    // Moves the global y to target_y in 0.3 s (sine, easing out) while x flies on: a three-lane
    // shooter steering its shot into a neighbouring lane.
    void change_y(double target_y);

    void _on_area_2d_attack_area_entered(Area2D* area) override;
    void _attack_zombie(Character000Base* zombie) override;
    Character000Base* get_first_be_hit_plant_in_cell(Character000Base* plant) override;

    // A zombie whose shield layer (armour 2) is gone, or one without a shield; false for anything else.
    static bool is_zombie_without_shield(const Character000Base* character);

  protected:
    // The mode a zombie is struck in: Real for a Norm shot flying left, else bullet_mode.
    AttackMode zombie_attack_mode() const;
};

}  // namespace lk::game

#pragma once
// Bullet1001Bowling: the rolling nut of the bowling mini-game, a straight-flying projectile whose drawing
// "Body/BodyCorrect" spins. It rolls right until its first zombie (struck in its scene's mode), then bounces
// diagonally from lane to lane: it turns at the top and bottom lanes and at every zombie it strikes
// (in mode BowlingSide); inside a lane's band (within 10 px of the lane's zombie row) it strikes the
// lane's zombies, and a zombie met between two lanes is struck when the nut arrives in its lane while
// still touching it.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/bullet/bullet_linear_000_base.h"
#include "game/character/character_000_base.h"

namespace lk::game {

class Bullet1001Bowling : public BulletLinear000Base {
  public:
    static constexpr double kBand = 10.0;
    static constexpr double kBottomSlack = 5.0;
    static constexpr const char* kErrorPlant = "保龄球攻击植物敌人";
    static constexpr double kRotationSpeed = 5.0;  // radians a second

    // Turns a rolling nut's drawing by its spin over delta seconds.
    static void spin(Node& nut, double delta);

    Bullet1001Bowling() : BulletLinear000Base("Bullet1001Bowling") {}

    bool first_attack_end() const { return first_attack_end_; }
    bool in_curr_lane() const { return in_curr_lane_; }

    void _ready() override;
    void _physics_process(double delta) override;
    void _on_area_2d_attack_area_entered(Area2D* area) override;
    void _on_area_2d_attack_area_exited(Area2D* area);
    void update_z_index_and_lane(int curr_lane, int target_lane);

  private:
    void _update_direction();
    int last_lane() const { return int(y_every_lane_.size()) - 1; }
    double lane_y(int lane) const;

    std::vector<double> y_every_lane_;
    bool first_attack_end_ = false;
    bool in_curr_lane_ = true;
    WeakRef<Character000Base> curr_enemy_;
};

}  // namespace lk::game

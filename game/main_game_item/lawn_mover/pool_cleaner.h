#pragma once
// PoolCleaner: the mower of a pool lane. It starts on any zombie of its lane that is not dead (the boss
// and the hit points are not looked at) and, moving, swallows every zombie of its lane that it meets:
// the zombie vanishes at once without drops and the cleaner slows to a quarter of its speed until the
// swallow ends kSuckSeconds later (each swallow starts it again; the speed never drops below a quarter).
// Its middle entering and leaving the pool's area ("PoolArea" of the node "Pool", met by the cleaner's
// "WaterProbe") splashes and sets is_water.
#include "engine/time/timer.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"

namespace lk::game {

class PoolCleaner : public LawnMover {
  public:
    static constexpr double kSuckSeconds = 0.8;
    static constexpr double kSuckSpeedFactor = 0.25;

    PoolCleaner();

    double ori_move_speed() const { return ori_move_speed_; }
    bool is_zombie() const { return is_zombie_; }
    bool is_water() const { return is_water_; }
    Timer& suck_timer() const { return *suck_timer_; }
    Area2D& water_probe() const { return *water_probe_; }

    void _ready() override;
    void _on_area_entered(Area2D* area) override;
    void _start_mower() override;
    void _on_area_exited(Area2D* area);
    void suck_end();
    void _mower_run_one_zombie(Zombie000Base& zombie) override;
    void start_swim();
    void end_swim();

  protected:
    bool is_lane_zombie(const Zombie000Base& zombie) const override;

  private:
    static bool is_pool_area(const Area2D& area);
    void splash_here();

    Timer* suck_timer_;
    Area2D* water_probe_;
    double ori_move_speed_ = kDefaultMoveSpeed;
    bool is_zombie_ = false;
    bool is_water_ = false;
};

}  // namespace lk::game

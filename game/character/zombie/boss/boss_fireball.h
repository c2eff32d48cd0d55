#pragma once
// BossFireball: the robot boss's ball of fire (see BossBallBase). The ice bomb's freeze of all zombies
// puts it out: it stops, its flames play "fire_done" (at most fire_anim_timeout), then it is destroyed.
// Destroying it (at the end of its road after the flames, or by the boss's death) fades its burning
// trail over 0.8 s, waits for the trail's `stopped` and frees the ball.
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/character/zombie/boss/boss_ball_base.h"
#include "game/fx/boss/boss_fire_trace_particles.h"

namespace lk::game {

class BossFireball : public BossBallBase {
  public:
    static constexpr std::string_view kFireDone = "fire_done";
    static constexpr std::string_view kFlamePlayer = "AnimationPlayer";
    static constexpr double kTrailFadeSeconds = 0.8;

    BossFireball() : BossBallBase("BossFireball") {}

    double fire_anim_timeout = 3.0;
    WeakRef<Node2D> fire_effect_node;

    bool is_frozen() const { return frozen_; }
    void destroy_ball() override;

  protected:
    void subscribe_event() override;
    void unsubscribe_event() override;
    void end_of_road() override;
    CanvasItem* trail() const override;
    void on_trail_depth(int depth) override;
    std::string_view trace_name() const override { return "Fireball"; }

  private:
    void be_put_out();
    // Plays "fire_done" on every flame that has it and waits for all of them or the time-out; false
    // when no flame has it.
    bool start_flames();
    Task flames_then_destroy();
    Task flames_then_free();
    Task fade_trail_and_free();

    bool frozen_ = false;
    bool freeing_ = false;
    int flames_running_ = 0;
};

}  // namespace lk::game

#pragma once
// BossIceball: the robot boss's ball of ice (see BossBallBase). A jalapeno burning its lane shatters
// it, as does the boss's death (destroy_ball, whatever its lane): the ball stops, its frost trail is
// freed, and its snowflake burst plays before the ball frees itself. At the end of its road it does the
// same, waiting 0.5 s for a burst that is not one-shot, or shrinking and fading in 0.2 s without one.
#include <string_view>

#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/time/task.h"
#include "game/character/zombie/boss/boss_ball_base.h"

namespace lk::game {

class BossIceball : public BossBallBase {
  public:
    static constexpr double kEndBurstWaitSeconds = 0.5;
    static constexpr double kShrinkSeconds = 0.2;

    BossIceball() : BossBallBase("BossIceball") {}

    WeakRef<ParticleEmitter2D> snowflake_particles;

    // Before entering the tree: the ball's row, so it never looks for one.
    void set_row_index(int row);
    void destroy_ball() override;

  protected:
    void subscribe_event() override;
    void unsubscribe_event() override;
    void end_of_road() override;
    CanvasItem* trail() const override;
    bool row_given() const override { return row_given_; }
    std::string_view trace_name() const override { return "Iceball"; }

    void _ready() override;

  private:
    void on_jalapeno(int lane);
    // Stops and hides the ball, frees the trail and restarts the burst; the burst, or null.
    ParticleEmitter2D* shatter();
    Task free_after_burst(ParticleEmitter2D* burst, double wait_not_one_shot);
    Task shrink_and_free();

    bool row_given_ = false;
    int given_row_ = -1;
};

}  // namespace lk::game

#pragma once
// BOSSstompComponent: the robot boss's child "STOMP". Every stomp_interval it may stomp one of rows 1 to
// 4 whose back columns (6, 7, 8) hold a plant: the boss pauses for it and plays "Stomp<row>"; at the
// impact (stomp_crush, from the stomp clip's call track) each planted back cell of the row is shaken,
// smashed as by a giant and cratered for 40 s; the end of a stomp clip ends the stomp and the boss
// resumes. On any parent but the boss (its invisible clones carry a copy) it listens to nothing.
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/timer.h"
#include "game/character/zombie/boss/boss_part.h"
#include "game/character/zombie/boss/stomp_shake.h"
#include "game/core/random_source.h"

namespace lk::game {

class BOSSstompComponent : public BossPart {
  public:
    static constexpr std::string_view kClipPrefix = "Zombie_boss_stomp_";
    static constexpr int kFirstColumn = 6;
    static constexpr int kLastColumn = 8;
    static constexpr int kFirstRow = 1;
    static constexpr int kLastRow = 4;
    static constexpr int kCraterSeconds = 40;
    static constexpr int kShakeDepth = 1005;

    explicit BOSSstompComponent(RandomSource& random = RandomSource::global());

    double stomp_interval = 20.0;
    double stomp_speed = 1.0;
    bool stomp_shake_scene = true;  // whether a stomp shakes the camera

    void start_stomp_timer();
    void stop_stomp_timer();
    void stomp_crush();
    void set_stomp_speed(double speed);
    void pause_stomp();
    void resume_stomp();
    void cleanup();

    bool is_active() const { return active_; }
    int stomped_row() const { return stomped_row_; }
    Timer* stomp_timer() const { return stomp_timer_; }
    StompShake* shake_node() const { return shake_.get(); }

    void _ready() override;

  protected:
    void on_clip_finished(const std::string& clip) override;

  private:
    void on_tick();
    void start_stomp_sequence();

    RandomSource* random_;
    Timer* stomp_timer_ = nullptr;
    WeakRef<StompShake> shake_;
    bool active_ = false;
    int stomped_row_ = -1;
};

}  // namespace lk::game

#pragma once
// Zombie032VacuumSweeper: a zombie pushing a vacuum sweeper. Its sweep timer first runs out 6 to 8 s
// after it enters; then, as soon as its own detector ("DetectComponent", a child of the zombie reaching
// further ahead than its bite) sees a target, it sweeps for a random 9 to 20 s of battle time: it does
// not eat (attack factor Anim), the sweeper hums ("machine") and its "Area2DSweep" swallows the
// projectiles of its lane that fly into it (SweepArea; the grass ball passes). Then the timer waits 9
// to 25 s and the cycle repeats for its whole life. The sweep area works only while it sweeps.
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class DetectComponent;
class SweepArea;

class Zombie032VacuumSweeper : public Zombie001Norm {
  public:
    static constexpr std::string_view kSweep = "sweep";

    Zombie032VacuumSweeper();

    // Numbers of the kind's "sweeper" family: seconds drawn from [x, y].
    Vector2 first_wait{6.0, 8.0};
    Vector2 sweep_time{9.0, 20.0};
    Vector2 next_wait{9.0, 25.0};

    bool is_sweeping = false;  // animation state
    DetectComponent* sweep_detector() const;
    SweepArea* sweep_area() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;

  protected:
    std::string walk_clip() const override {
        return is_sweeping ? std::string(kSweep) : Zombie001Norm::walk_clip();
    }

  private:
    Task sweep();
    void set_sweeping(bool value);

    Timer* sweep_timer_;
};

}  // namespace lk::game

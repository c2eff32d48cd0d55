#pragma once
// Zombie1000Spider: the dropping spider (the kind Z033SpiderImp). It comes down on its thread onto its
// cell (plant_cell): 600 px up and unhittable at first, hittable 1.3 s into its 2 s drop. It sits there
// until its death timer (death_time from the battle set-up) runs out, then dies and leaves a walking
// spider imp (Z1002SpiderImp) where it stood, in its lane and wave. Killed by ordinary damage it leaves
// the imp too; a bomb, a chomper, a squash or a mower leaves none. An umbrella leaf covering its cell
// (looked at every kCoverCheckSeconds, whenever the leaf came) pulls it back up: gone, no imp.
//
// The imp is made before the spider's death is counted, so a spider that is the last zombie of the
// last wave does not let the trophy fall before its imp is on the lawn. It has no head.
#include <string_view>

#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/seam_ref.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/character/zombie/zombie_cell_dropper.h"

namespace lk::game {

class Zombie1000Spider : public Zombie000Base, public ZombieCellDropper {
  public:
    static constexpr double kCoverCheckSeconds = 0.1;
    static constexpr int kLandedDepthDrop = 50;

    Zombie1000Spider();

    double death_time = 8.0;         // seconds of game time from the set-up to the imp
    bool is_umbrella_raise = false;  // animation state

    void set_plant_cell(LawnCell& cell) override;
    LawnCell* plant_cell() const override;

    void ready_norm() override;
    // The base's, then the shadow is hidden.
    void ready_show() override;
    // The imp, while the death language is on; then the spider frees itself.
    void character_death() override;
    void be_umbrella_leaf();
    void be_butter(double /*butter_time*/, std::string_view /*texrure*/) override {}

    Timer* death_timer() const { return death_timer_; }

  private:
    Task drop();
    Task watch_for_umbrella();
    Task rise();
    void leave_spider_imp();

    SeamRef<LawnCell> plant_cell_;
    Ref<Tween> drop_tween_;
    Timer* death_timer_ = nullptr;
};

}  // namespace lk::game

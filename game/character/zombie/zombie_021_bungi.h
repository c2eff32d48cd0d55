#pragma once
// Zombie021Bungi: the bungee zombie. It comes down on a cord onto its cell (plant_cell), grabs the
// cell's plant and is pulled up with it. It hangs 600 px up, unhittable, for 2 s, then drops over 2 s
// (hittable from 1.3 s on); once landed it waits 2 s of real time (on through pauses) and grabs. The
// grab clip's end (judge_raise) pulls it up with the stolen plant's body under BungiContainer, or with
// nothing when an umbrella leaf stopped it: a leaf covering the cell when the drop ends stops it, one
// planted later does not. Killed on the cell it is gone at once and the plant stays. bungee_left tells
// whoever counts bungees (the boss) that it left the lawn or died; it is emitted once.
//
// It never walks or bites: its movement and bite are off (reason Character) for its whole life.
#include <string_view>

#include "engine/core/signal.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/seam_ref.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/character/zombie/zombie_cell_dropper.h"

namespace lk::game {

class Zombie021Bungi : public Zombie000Base, public ZombieCellDropper {
  public:
    static constexpr double kHangSeconds = 2.0;
    static constexpr double kTargetDropSeconds = 0.5;
    static constexpr double kDropEndAfter = 1.8;
    static constexpr double kGrabWaitSeconds = 2.0;  // real time
    static constexpr int kGrabDepthDrop = 50;
    static constexpr std::string_view kContainer = "Body/BodyCorrect/BungiContainer";
    static constexpr std::string_view kCords = "Body/BodyCorrect/Zombie_bungi_body/BungeeCords";
    static constexpr std::string_view kBody2 = "Body/BodyCorrect/Zombie_bungi_body2";
    static constexpr std::string_view kTarget = "BungeeTarget";

    Zombie021Bungi();

    // Animation states.
    bool is_drop_end = false;
    bool is_grab = false;
    bool is_umbrella_raise = false;
    // An umbrella leaf can still stop it: true until it has landed.
    bool can_be_umbralla = true;

    void set_plant_cell(LawnCell& cell) override;
    LawnCell* plant_cell() const override;

    void ready_norm() override;
    // The base's, then the target marker and the shadow are hidden.
    void ready_show() override;

    // Animation callbacks: the grab clip's end, and the moment the cords pass to the second body.
    void judge_raise();
    void update_bungee_cords_parent();

    void raise_start(bool is_steal = true);
    // The cell's first plant of Norm, Shell, Down and Float is taken; its body's copy hangs below.
    void bungi_plant_cell(LawnCell* p_c);
    // Gone at once: no death clip, no plant taken.
    void character_death() override;
    void be_umbrella_leaf();

    Signal<> bungee_left;

  private:
    Task drop();
    Task rise();
    void drop_end();
    void emit_left();

    SeamRef<LawnCell> plant_cell_;
    bool left_ = false;
    bool rising_ = false;
};

}  // namespace lk::game

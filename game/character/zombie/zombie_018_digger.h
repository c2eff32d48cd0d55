#pragma once
// Zombie018Digger: the digger, the ordinary zombie's body with a miner's helmet and a pickaxe (its iron
// item). It tunnels (status IsDownGround from its entry, by speed, the "dig" clip showing only its
// mound of dirt) towards the house and cannot eat. Past digger_target_pos_x (global; the house end of
// the lawn, kTargetScreenX on the screen) it turns to face right and surfaces (dig_end): status IsNorm,
// walking by its walk clips, the body rising out of the ground over kRiseSeconds while the "rise" clip
// plays; its end (dig_up_end) lets it eat, so it eats the plants of its lane from behind, the one nearest
// the house first. It surfaces where it is when it dies underground.
//
// While it holds its pickaxe it may not set a lawn mower off: a mower it touches waits for its
// signal_can_trigger_mower. A magnet that takes the pickaxe underground sends that signal (the mower
// starts now), shows the question mark for kPuzzledSeconds of battle time and then lets it surface where
// it is, still facing the house. Once it has lost the pickaxe, a bomb that burns it leaves its burnt
// figure without one (kCharredWithoutPickaxe).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie018Digger : public Zombie001Norm {
  public:
    static constexpr std::string_view kDig = "dig";
    static constexpr std::string_view kRise = "rise";
    static constexpr std::string_view kQuestionMark = "ZombieQuestionmark";
    static constexpr std::string_view kCharredWithoutPickaxe = "ALL_ANIMS2";
    static constexpr std::string_view kDirt = "Zombie_digger_dirt";
    static constexpr double kTargetScreenX = 88.0;
    static constexpr double kRiseSeconds = 1.0;
    static constexpr double kPuzzledSeconds = 1.0;

    Zombie018Digger();

    double digger_target_pos_x;  // global x
    bool is_dig = true;          // animation state: tunnelling
    bool is_norm_end = true;     // false once the pickaxe was lost underground
    bool is_up_end = false;      // animation state: it has risen out of the ground
    bool is_can_trigger_mower = false;

    // Only once its pickaxe was taken underground; surfaced with it, it never sets a mower off.
    bool can_trigger_mower() const override { return is_can_trigger_mower; }

    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void _physics_process(double delta) override;

    void dig_end();
    void dig_up_end();
    void loss_iron_item() override;

  protected:
    std::string walk_clip() const override {
        if (is_dig)
            return std::string(kDig);
        return is_up_end ? Zombie001Norm::walk_clip() : std::string(kRise);
    }
    std::string eat_clip() const override { return is_up_end ? Zombie001Norm::eat_clip() : walk_clip(); }

  private:
    // Underground only the mound of dirt shows; above it the body and its shadow.
    void show_underground(bool underground);
    Task puzzled_then_surface();
};

}  // namespace lk::game

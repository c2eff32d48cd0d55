#pragma once
// Zombie025Imp: the imp (and the giga imp, its bigger scene). A thrown imp flies for 1.5 s from the
// giant's back to where it lands: its body-correction node starts where the head on the giant's back
// was and slides to its rest in a straight line at even speed, while it neither moves, bites nor casts
// a shadow. Then it walks and eats as a small zombie. An imp out of a vase has half the hit points
// and a quarter of the stage thresholds, at its full size and speed.
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie025Imp : public Zombie001Norm {
  public:
    static constexpr double kFlightSeconds = 1.5;
    static constexpr std::string_view kThrown = "thrown";
    static constexpr std::string_view kHead = "Body/BodyCorrect/Head/Anim_head1";

    explicit Zombie025Imp(ZombieType kind = ZombieType::Z025Imp);

    // Where the imp's head starts, relative to the imp, when thrown.
    Vector2 target_pos_anim_head_to_body;
    bool is_thrown = false;  // animation state: it is flying

    void ready_norm() override;
    void update_body_correct_pos_throw();

  protected:
    // It flails while it flies.
    std::string walk_clip() const override {
        return is_thrown ? std::string(kThrown) : Zombie001Norm::walk_clip();
    }

  private:
    Task fly(Vector2 rest);
};

}  // namespace lk::game

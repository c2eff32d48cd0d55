#pragma once
// Zombie010Dancer: a back-up dancer. Summoned by a leader (init_dancer_be_call, before it enters) it
// takes the leader's animation pace, poses, rises out of the ground in 1 s and joins the troupe's
// dance; summoned by a hypnotised troupe it turns to the plants' side once it has risen. A dancer made
// on its own (never by the game's random picks) forms a troupe of its own in slot 0 and dances alone,
// never summoning.
#include "engine/time/task.h"
#include "game/character/zombie/zombie_009_tivvet.h"

namespace lk::game {

class Zombie010Dancer : public Zombie009Tivvet {
  public:
    static constexpr double kRiseSeconds = 1.0;

    Zombie010Dancer() : Zombie009Tivvet(ZombieType::Z010Dancer) { set_name("Zombie010Dancer"); }

    bool is_call = false;
    bool is_call_be_hypno = false;

    // Before it enters: its slot in the summoning troupe.
    void init_dancer_be_call(int slot, TivvetManager& manager);
    void init_anim_speed_dance();
    void zombie_appear_from_ground();
    void init_random_speed() override;

  protected:
    void _init_dance() override;
    void _init_show_tivvet() override;
    void tivvet_be_hypno() override;

  private:
    Task rise_and_join();
};

}  // namespace lk::game

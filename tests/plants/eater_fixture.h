#pragma once
// A lawn for the eaters, grabbers and helpers: plants made by their cell from their registered scenes,
// walking zombies of any shipped kind from theirs, and time in physics steps.
#include <memory>
#include <string>

#include "game/character/components/hp_component_zombie.h"
#include "plant_fixture.h"

namespace lk::game::test {

class EaterTest : public PlantTest {
  public:
    EaterTest() { spread_lawn = true; }

  protected:
    template <class T = Plant000Base>
    T* planted(PlantCell& at, PlantType kind, bool imitater = false) {
        LawnPlant* made = at.create_plant(kind, imitater, false);
        return made ? dynamic_cast<T*>(&made->plant_node()) : nullptr;
    }
    static double middle_x(const PlantCell& c) { return c.global_position().x + c.size().x / 2.0; }
    static int hp(const Character000Base& c) { return c.hp_component()->curr_hp(); }
    static const HpComponentZombie& zombie_hp(const Zombie000Base& z) { return *z.zombie_hp(); }
    // Steps until the test holds or the steps run out; whether it held.
    template <class F>
    bool steps_until(int limit, F holds) {
        for (int i = 0; i < limit; ++i) {
            if (holds())
                return true;
            steps(1);
        }
        return holds();
    }
};

}  // namespace lk::game::test

#pragma once
// A lawn for the eaters, grabbers and helpers: plants made by their cell from their registered scenes,
// walking zombies of any shipped kind from theirs, and time in physics steps.
#include <memory>
#include <string>

#include "engine/scene/scene_library.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/core/character_registry.h"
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
    // A zombie of the kind from its registered scene, walking and biting, in the lane at global x.
    Zombie000Base* walker(int lane, double x, ZombieType kind = ZombieType::Z001Norm) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        std::unique_ptr<Node> scene =
            SceneLibrary::singleton().instance(std::string(row->zombie_scenes.path()));
        auto* zombie = dynamic_cast<Zombie000Base*>(scene.get());
        zombie->init_zombie({{Zombie000Base::E_ZInitAttr::Lane, Variant(lane)}});
        main_game->add_child(std::move(scene));
        zombie->set_global_position({x, cell(lane, 0).global_position().y + 80.0});
        return zombie;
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

#pragma once
// Doubles of the zombie base (the zombie base itself) and the character suite's plants (the shared
// PlantCharacter, named "TestPlant" and bitten only by an attacking zombie), so the framework can be
// tested before the real plant base exists. Also doubles of the ice block and the dirt burst the base and
// the body instance, which record how they were started.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/variant.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"
#include "game/character/character_kind_data.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/character/zombie/zombie_family.h"
#include "support/test_plant.h"

namespace lk::game::test {

// A zombie of the shipped zombie kind 1's scene or of make_zombie's numbers: the zombie base itself.
class TestZombie : public Zombie000Base {
  public:
    explicit TestZombie(ZombieType kind = ZombieType::Z001Norm);
};

// The ice block of a freeze: records the times it was started with.
class IceEffectDouble : public Node2D {
  public:
    IceEffectDouble();
    static std::vector<double>& started();
};

// Registers the doubles of the shared scenes the framework instances (the ice block, the dirt burst)
// and the test characters' scenes:
//   "scenes/test/character/pea_shooter"  a PlantCharacter built from the shipped plant kind 1
//   "scenes/test/character/zombie_norm"  a TestZombie built from the shipped zombie kind 1
void register_test_scenes();
inline constexpr std::string_view kTestPlantScene = "scenes/test/character/pea_shooter";
inline constexpr std::string_view kTestZombieScene = "scenes/test/character/zombie_norm";

// A zombie of the given numbers built without rig and clips (only a bare head), in a scene of its own.
std::unique_ptr<TestZombie> make_zombie(int max_hp, int armor1 = 0, int armor2 = 0,
                                        ZombieFamily::HpClass hp_class = ZombieFamily::HpClass::Zombie,
                                        ZombieType kind = ZombieType::Z001Norm);
// A plant of the given hit points built without rig and clips, named "TestPlant", bitten only by an
// attacking zombie.
std::unique_ptr<PlantCharacter> make_plant(int max_hp, PlantType kind = PlantType::P001PeaShooterSingle);

}  // namespace lk::game::test

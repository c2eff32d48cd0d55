#pragma once
// Doubles of the plant and zombie bases: just the operations the character framework calls or expects
// of them (their creation dictionaries, start-up additions, bites and deaths), so the framework can be
// tested before the real bases exist. Also doubles of the ice block and the dirt burst the base and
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

namespace lk::game::test {

class TestPlant : public Character000Base {
  public:
    enum class E_PInitAttr { CharacterInitType, PlantCell, IsImitaterMaterial, GardenDate, IsZombieMode };
    using InitDict = std::map<E_PInitAttr, Variant>;

    explicit TestPlant(PlantType kind = PlantType::P001PeaShooterSingle);

    PlantType plant_type;
    bool is_imitater_material = false;
    bool is_death_free = true;

    PlantType get_plant_type() const override { return plant_type; }

    // Before entering: the init type, the imitater look and the zombie-side mode.
    void init_plant(const InitDict& dict);
    // After the base: the imitater look.
    void _ready() override;
    // Bitten only while the biter attacks; a squash never.
    void be_zombie_eat(int attack_value, Character000Base* attack_zombie) override;
    // After the base: the plant is freed unless is_death_free is false.
    void character_death() override;
    // is_death_free false, then every hit point lost with drop: dead and staying.
    void character_death_not_disappear() override;
};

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
//   "scenes/test/character/pea_shooter"  a TestPlant built from the shipped plant kind 1
//   "scenes/test/character/zombie_norm"  a TestZombie built from the shipped zombie kind 1
void register_test_scenes();
inline constexpr std::string_view kTestPlantScene = "scenes/test/character/pea_shooter";
inline constexpr std::string_view kTestZombieScene = "scenes/test/character/zombie_norm";

// A zombie of the given numbers built without rig and clips, in a scene of its own.
std::unique_ptr<TestZombie> make_zombie(
    int max_hp, int armor1 = 0, int armor2 = 0,
    CharacterKindEntry::HpClass hp_class = CharacterKindEntry::HpClass::Zombie,
    ZombieType kind = ZombieType::Z001Norm);
// A plant of the given hit points built without rig and clips.
std::unique_ptr<TestPlant> make_plant(int max_hp, PlantType kind = PlantType::P001PeaShooterSingle);

}  // namespace lk::game::test

// The giants walk up to a plant and smash its whole cell with one blow (the army giant its neighbours
// too); the gargantuar and the angry gargantuar throw their imp once they are badly hurt, and the imp
// flies in from the giant's back, lands and walks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/character/zombie/zombie_024_gargantuar.h"
#include "game/character/zombie/zombie_025_imp.h"
#include "game/character/zombie/zombie_035_army_gargantuar.h"
#include "game/core/character_registry.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

class Giants : public ZombieBattleTest {
  protected:
    // The wall-nuts the giants smash are the game's own.
    Giants() { plant_doubles = false; }

    PlantCell& cell(int row, int column) const { return *battle->plant_cell_manager()->cell_at(row, column); }
    std::vector<Zombie000Base*> zombies_of(ZombieType kind) const {
        std::vector<Zombie000Base*> found;
        for (const WeakRef<Zombie000Base>& zombie : zombies->all_zombies_1d())
            if (zombie.get() && zombie.get()->zombie_type == kind)
                found.push_back(zombie.get());
        return found;
    }
};

struct SmashCase {
    std::string name;
    ZombieType kind;
    bool neighbours_flattened;  // the wall-nut in the next cell up goes too, and the cell is a crater
};

// A giant walks up to a wall-nut at full health and flattens it with its first blow; only the army
// gargantuar takes the wall-nut of the cell above as well and leaves a crater.
TEST_F(Giants, AGiantSmashesAPlantInOneBlow) {
    const SmashCase cases[] = {
        {"the gargantuar", ZombieType::Z024Gargantuar, false},
        {"the angry gargantuar", ZombieType::Z028AngryGargantuar, false},
        {"the army gargantuar", ZombieType::Z035ArmyGargantuar, true},
    };
    open_lawn();
    int row = 0;
    for (const SmashCase& c : cases) {
        SCOPED_TRACE(c.name);
        row += 2;
        if (row > 4)
            row = 1;
        LawnPlant* target = cell(row, 3).create_plant(PlantType::P004WallNut, false, false);
        LawnPlant* above = cell(row - 1, 3).create_plant(PlantType::P004WallNut, false, false);
        ASSERT_TRUE(target && above);
        WeakRef<Node> target_alive(&target->plant_node());
        WeakRef<Node> above_alive(&above->plant_node());
        auto* nut = dynamic_cast<Character000Base*>(&target->plant_node());
        Zombie000Base* giant = spawn(c.kind, row, cell(row, 3).global_position().x + 140.0);
        ASSERT_TRUE(giant);
        int steps_to_attack = 0;
        while (!giant->is_attack && steps_to_attack < 60 * 40) {
            seconds(1.0 / 60.0);
            ++steps_to_attack;
        }
        ASSERT_TRUE(giant->is_attack) << "it reached the wall-nut";
        EXPECT_EQ(nut->hp_component()->curr_hp(), nut->hp_component()->max_hp) << "a giant does not bite";
        seconds(2.1);  // one swing of the smash
        EXPECT_FALSE(target_alive.is_alive());
        EXPECT_EQ(above_alive.is_alive(), !c.neighbours_flattened);
        EXPECT_EQ(cell(row, 3).is_crater, c.neighbours_flattened);
        giant->character_death_disappear();
        if (Node* left = above_alive.get())
            dynamic_cast<LawnPlant*>(left)->character_death_disappear();
        seconds(0.05);
    }
}

struct ThrowCase {
    std::string name;
    ZombieType giant;
    ZombieType imp;
    double x;  // where the giant stands when it is hurt
    int loss;  // what the hit takes from its body
    bool throws;
    double landing_middle;  // the landing x before the spread of -50 to 50
};

// Hurt down to its throwing hit points right of x 400, the giant throws its imp to its x less 350,
// clamped to 200 ... 360, give or take 50; a light hit, or one taken left of x 400, throws nothing. The
// angry gargantuar throws its giga imp at 3000.
TEST_F(Giants, ABadlyHurtGiantThrowsItsImp) {
    const ThrowCase cases[] = {
        {"far out, its throw clamped to 360", ZombieType::Z024Gargantuar, ZombieType::Z025Imp, 760.0, 1500,
         true, 360.0},
        {"nearer, clamped to 200", ZombieType::Z024Gargantuar, ZombieType::Z025Imp, 500.0, 1600, true, 200.0},
        {"a light hit", ZombieType::Z024Gargantuar, ZombieType::Z025Imp, 760.0, 1499, false, 0.0},
        {"hurt past x 400", ZombieType::Z024Gargantuar, ZombieType::Z025Imp, 390.0, 2000, false, 0.0},
        {"the angry one at 3000", ZombieType::Z028AngryGargantuar, ZombieType::Z040GigaImp, 700.0, 3000, true,
         350.0},
    };
    open_lawn();
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* giant = dynamic_cast<Zombie024Gargantuar*>(spawn(c.giant, 2, c.x));
        ASSERT_TRUE(giant);
        seconds(0.05);
        giant->be_attacked_bullet(c.loss);
        EXPECT_EQ(giant->is_throw, c.throws);
        seconds(1.0);  // past the release
        const std::vector<Zombie000Base*> imps = zombies_of(c.imp);
        ASSERT_EQ(imps.size(), c.throws ? 1u : 0u);
        if (c.throws) {
            auto* imp = dynamic_cast<Zombie025Imp*>(imps.front());
            ASSERT_TRUE(imp);
            EXPECT_FALSE(giant->is_throw);
            EXPECT_TRUE(imp->is_thrown) << "in flight";
            EXPECT_FALSE(giant->get_node_as<CanvasItem>(Zombie024Gargantuar::kImpOnBack)->visible());
            EXPECT_NEAR(imp->global_position().x, c.landing_middle, 50.0);
            EXPECT_EQ(imp->lane, 2);
            giant->be_attacked_bullet(100);
            seconds(1.5);
            EXPECT_EQ(zombies_of(c.imp).size(), 1u) << "one throw, whatever comes after";
            imp->character_death_disappear();
        }
        giant->character_death_disappear();
        seconds(0.05);
    }
}

// The thrown imp starts with its head where the head on the giant's back was, flies 1.5 s without
// walking, biting or a shadow, then stands on its landing point and walks to the house.
TEST_F(Giants, TheThrownImpLandsAndWalks) {
    open_lawn();
    auto* giant = dynamic_cast<Zombie024Gargantuar*>(spawn(ZombieType::Z024Gargantuar, 1, 700.0));
    seconds(0.05);
    giant->be_attacked_bullet(1600);
    Zombie025Imp* imp = nullptr;
    Vector2 back_head;
    for (int i = 0; i < 120 && !imp; ++i) {
        back_head = giant->get_node_as<Node2D>(Zombie024Gargantuar::kImpHeadOnBack)->global_position();
        seconds(1.0 / 60.0);
        const std::vector<Zombie000Base*> imps = zombies_of(ZombieType::Z025Imp);
        imp = imps.empty() ? nullptr : dynamic_cast<Zombie025Imp*>(imps.front());
    }
    ASSERT_TRUE(imp);
    const Vector2 landing = imp->global_position();
    const Vector2 head = imp->get_node_as<Node2D>(Zombie025Imp::kHead)->global_position();
    EXPECT_NEAR(head.x, back_head.x, 15.0);
    EXPECT_NEAR(head.y, back_head.y, 15.0);
    EXPECT_FALSE(imp->shadow()->visible());
    seconds(Zombie025Imp::kFlightSeconds - 0.2);
    EXPECT_TRUE(imp->is_thrown);
    EXPECT_NEAR(imp->global_position().x, landing.x, 0.01) << "no walking in the air";
    seconds(0.3);
    EXPECT_FALSE(imp->is_thrown);
    EXPECT_TRUE(imp->shadow()->visible());
    seconds(3.0);
    EXPECT_LT(imp->global_position().x, landing.x - 20.0);
}

// An imp that comes out of a vase has half the hit points of a walking one, at full size.
TEST_F(Giants, AnImpFromAVaseHasHalfItsHitPoints) {
    open_lawn();
    Zombie000Base* walking = spawn(ZombieType::Z025Imp, 0, 700.0);
    Zombie000Base* potted =
        spawn(ZombieType::Z025Imp, 3, 700.0, {{Zombie000Base::E_ZInitAttr::IsPotZombie, Variant(true)}});
    seconds(0.05);
    EXPECT_EQ(hp(potted).max_hp * 2, hp(walking).max_hp);
    EXPECT_EQ(potted->scale(), walking->scale());
}

// The army gargantuar shrugs off the cold, butter and poison: an ice freeze takes 20 hit points and
// leaves it at full speed.
TEST_F(Giants, TheArmyGargantuarIgnoresColdButterAndPoison) {
    open_lawn();
    auto* army = dynamic_cast<Zombie035ArmyGargantuar*>(spawn(ZombieType::Z035ArmyGargantuar, 2, 700.0));
    ASSERT_TRUE(army);
    seconds(0.05);
    const double speed = army->speed_factor_product();
    const int before = hp(army).curr_hp();
    army->be_ice_freeze(4.0, 5.0);
    army->be_ice_decelerate(4.0);
    army->be_butter(4.0, Zombie000Base::kButterTexture);
    army->be_poisoned(3.0);
    seconds(0.5);
    EXPECT_EQ(hp(army).curr_hp(), before - Character000Base::kIceFreezeLoss);
    EXPECT_EQ(army->speed_factor_product(), speed);
}

// Shown in the almanac as in battle, a gargantuar carries one of its three weapons, drawn from 1 to 5
// at its making: a telephone pole for 1 and 2, a road sign for 3 and 4, a zombie for 5.
TEST_F(Giants, AGargantuarCarriesOneOfItsThreeWeapons) {
    const std::string path(
        CharacterRegistry::find_zombie_row(ZombieType::Z024Gargantuar)->zombie_scenes.path());
    const char* pictures[] = {"telephonepole", "telephonepole", "duckxing", "duckxing", "gargantuar_zombie"};
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(path);
        auto* giant = dynamic_cast<Zombie024Gargantuar*>(made.get());
        ASSERT_TRUE(giant);
        giant->init_zombie({{Zombie000Base::E_ZInitAttr::CharacterInitType,
                             Variant(int(Character000Base::E_CharacterInitType::IsShow))}});
        tree.root()->add_child(std::move(made));
        ASSERT_GE(giant->attack_tool, 1);
        ASSERT_LE(giant->attack_tool, 5);
        drawn.insert(giant->attack_tool);
        const auto* weapon = giant->get_node_as<Sprite2D>(Zombie024Gargantuar::kWeapon);
        ASSERT_TRUE(weapon && weapon->texture());
        EXPECT_NE(weapon->texture()->name().find(pictures[giant->attack_tool - 1]), std::string::npos)
            << giant->attack_tool << ": " << weapon->texture()->name();
        giant->free_now();
    }
    EXPECT_EQ(drawn.size(), 5u);
}

}  // namespace
}  // namespace lk::game::test

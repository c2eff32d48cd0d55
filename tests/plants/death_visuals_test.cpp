// What a real cherry bomb leaves of each kind it burns, and the chompers against the giants.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "eater_fixture.h"
#include "game/character/body_character.h"
#include "game/character/components/charred_component.h"
#include "game/character/plant/plant_007_chomper.h"
#include "game/character/plant/plant_032_magnet_shroom.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game::test {
namespace {

class DeathVisualsTest : public EaterTest {
  protected:
    // Plants a cherry bomb in the cell and waits until the zombie is gone; the burnt look it left.
    CharredComponent* burn(PlantCell& at, WeakRef<Zombie000Base> zombie) {
        planted(at, PlantType::P003CherryBomb);
        if (!steps_until(120, [&] { return !zombie; }))
            return nullptr;
        for (Node* child : main_game->children())
            if (auto* figure = dynamic_cast<CharredComponent*>(child))
                return figure;
        return nullptr;
    }
};

// Each kind burns into the look its scene carries: the walker's figure crumbles through its clip, the
// bobsled team leaves a black sled and four figures, the sweeper its burnt frames from the first, and
// an imp a black copy of its body; each goes when its own picture has played.
TEST_F(DeathVisualsTest, ACherryBombBurnsEachKindIntoItsOwnLook) {
    struct Case {
        const char* name;
        ZombieType kind;
        double seconds;  // how long the look stays
        std::function<void(CharredComponent&)> playing;
    };
    const std::string all_anims(CharredComponentZombieNorm::kDefaultAnim);
    const Case cases[] = {
        {"a walker", ZombieType::Z001Norm, 1.8,
         [&](CharredComponent& c) {
             auto* norm = dynamic_cast<CharredComponentZombieNorm*>(&c);
             ASSERT_NE(norm, nullptr);
             EXPECT_TRUE(norm->anim_lib().is_playing());
             EXPECT_EQ(norm->anim_lib().current_animation(), all_anims);
         }},
        {"the bobsled team", ZombieType::Z014Bobsled, 1.8,
         [&](CharredComponent& c) {
             auto* team = dynamic_cast<CharredComponentZombieBobsled*>(&c);
             ASSERT_NE(team, nullptr);
             for (size_t i = 0; i < CharredComponentZombieBobsled::kFigures.size(); ++i) {
                 EXPECT_TRUE(
                     team->get_node_as<CanvasItem>(CharredComponentZombieBobsled::kFigures[i])->visible());
                 EXPECT_EQ(team->anim_lib(i).current_animation(), all_anims);
             }
             auto* sled = team->get_node_as<CanvasItem>(CharredComponentZombieBobsled::kSledCopy);
             ASSERT_NE(sled, nullptr);
             EXPECT_EQ(sled->modulate().r, 0.0f) << "the sled burnt black";
         }},
        {"the sweeper", ZombieType::Z032VacuumSweeper,
         CharredComponentSweep::kFrames / CharredComponentSweep::kFps,
         [&](CharredComponent& c) {
             auto* sweep = dynamic_cast<CharredComponentSweep*>(&c);
             ASSERT_NE(sweep, nullptr);
             EXPECT_TRUE(sweep->sprite().is_playing());
             EXPECT_EQ(sweep->sprite().animation(), "default");
             EXPECT_LE(sweep->sprite().frame(), 1) << "from its first frame";
         }},
        {"an imp", ZombieType::Z025Imp, CharredComponentBlackAnim::kSeconds,
         [&](CharredComponent& c) {
             ASSERT_NE(dynamic_cast<CharredComponentBlackAnim*>(&c), nullptr);
             auto* copy = c.get_node_as<BodyCharacter>("Body");
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(copy->modulate().r, 0.0f) << "burnt black";
         }},
    };
    battle(kNight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantCell& at = cell(2, 4);
        WeakRef<CharredComponent> look(burn(at, walker(2, middle_x(at) + 20.0, c.kind)));
        ASSERT_TRUE(look) << "the zombie is freed at once and its burnt look stays in the lane";
        EXPECT_TRUE(look->visible());
        c.playing(*look.get());
        seconds(c.seconds - 0.15);
        EXPECT_TRUE(look) << "still playing";
        seconds(0.3);
        EXPECT_FALSE(look) << "gone when its picture has played";
    }
}

// A digger whose pickaxe a magnet took burns without it: its figure's next clip is "ALL_ANIMS2".
TEST_F(DeathVisualsTest, ADiggerThatLostItsPickaxeBurnsWithoutIt) {
    battle(kNight);
    PlantCell& at = cell(2, 4);
    auto* magnet = planted<Plant032MagnetShroom>(cell(2, 1), PlantType::P032MagnetShroom);
    ASSERT_NE(magnet, nullptr);
    Zombie000Base* digger = walker(2, middle_x(at) + 20.0, ZombieType::Z018Digger);
    auto* charred = digger->get_node_as<CharredComponentZombieNorm>("%CharredComponent");
    ASSERT_NE(charred, nullptr);
    EXPECT_EQ(charred->anim_lib_name, CharredComponentZombieNorm::kDefaultAnim);
    ASSERT_TRUE(steps_until(300, [&] { return digger->iron_type == Zombie000Base::IronType::Null; }));
    EXPECT_EQ(charred->anim_lib_name, "ALL_ANIMS2");
    WeakRef<Zombie000Base> ref(digger);
    ASSERT_TRUE(steps_until(
        600, [&] { return (digger->curr_be_attack_status() & Zombie000Base::kIsDownGround) == 0; }));
    WeakRef<CharredComponent> look(burn(cell(2, digger->global_position().x > middle_x(at) ? 5 : 4), ref));
    ASSERT_TRUE(look);
    EXPECT_EQ(static_cast<CharredComponentZombieNorm*>(look.get())->anim_lib().current_animation(),
              "ALL_ANIMS2");
}

// The chomper only bites a giant, for 40 each time, and never chews it; the super chomper swallows a
// plain gargantuar whole and bites the army giant for 80, chewing after either.
TEST_F(DeathVisualsTest, TheChompersAgainstAWalkingGiant) {
    struct Case {
        const char* name;
        PlantType chomper;
        ZombieType giant;
        int bite;
        bool chews;
    };
    const Case cases[] = {
        {"chomper, gargantuar", PlantType::P007Chomper, ZombieType::Z024Gargantuar, 40, false},
        {"chomper, army gargantuar", PlantType::P007Chomper, ZombieType::Z035ArmyGargantuar, 40, false},
        {"super chomper, gargantuar", PlantType::P065SuperChomper, ZombieType::Z024Gargantuar, 1800, true},
        {"super chomper, angry gargantuar", PlantType::P065SuperChomper, ZombieType::Z028AngryGargantuar, 80,
         true},
    };
    battle(kNight);
    int lane = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantCell& at = cell(lane, 3);
        auto* chomper = planted<Plant007Chomper>(at, c.chomper);
        ASSERT_NE(chomper, nullptr);
        Zombie000Base* giant = walker(lane, middle_x(at) + 100.0, c.giant);
        const int before = zombie_hp(*giant).get_all_hp();
        ASSERT_TRUE(steps_until(900, [&] { return zombie_hp(*giant).get_all_hp() < before; }));
        EXPECT_EQ(before - zombie_hp(*giant).get_all_hp(), c.bite);
        steps(2);
        EXPECT_EQ(chomper->is_chewing, c.chews);
        if (!c.chews) {
            const int after_one = zombie_hp(*giant).get_all_hp();
            ASSERT_TRUE(steps_until(300, [&] { return zombie_hp(*giant).get_all_hp() < after_one; }))
                << "it keeps biting";
            EXPECT_EQ(after_one - zombie_hp(*giant).get_all_hp(), c.bite);
            EXPECT_FALSE(chomper->is_chewing);
        }
        giant->free_now();
        chomper->free_now();
        ++lane;
    }
}

}  // namespace
}  // namespace lk::game::test

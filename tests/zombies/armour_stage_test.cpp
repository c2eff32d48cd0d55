#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_2d.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kPea = 20;

// What a zombie looks like after so many peas.
struct Look {
    int peas;
    std::string armour;  // the armour's picture: "whole", "damaged1", "damaged2" or "gone"
    bool arm;
    bool head;
};
struct Case {
    ZombieType kind;
    std::string armour_part;  // below Body/BodyCorrect
    std::vector<Look> looks;
};

class ArmourStages : public ZombieBattleTest {
  protected:
    static std::string armour_look(Zombie000Base* zombie, const std::string& part) {
        const auto* sprite = zombie->get_node_as<Sprite2D>("Body/BodyCorrect/" + part);
        if (!sprite || !sprite->visible())
            return "gone";
        const std::string& picture = sprite->texture() ? sprite->texture()->name() : std::string();
        for (const char* dent : {"damaged1", "damaged2"}) {
            if (picture.find(dent) != std::string::npos)
                return dent;
        }
        return "whole";
    }
    static bool shown(Zombie000Base* zombie, const std::string& path) {
        const auto* item = zombie->get_node_as<CanvasItem>("Body/BodyCorrect/" + path);
        return item && item->visible();
    }
};

// Peas (20, straight, Norm) wear the armour through its two dents until it falls, then the body:
// the arm at two thirds, the head, and death with it, at one third. A cone holds 370, a bucket 1100.
TEST_F(ArmourStages, PeasWearArmourThenBody) {
    const Case cases[] = {
        {ZombieType::Z003Cone,
         "Head/Zombie_cone",
         {{6, "whole", true, true},
          {7, "damaged1", true, true},
          {12, "damaged1", true, true},
          {13, "damaged2", true, true},
          {18, "damaged2", true, true},
          {19, "gone", true, true},
          {23, "gone", true, true},
          {24, "gone", false, true},
          {27, "gone", false, true},
          {28, "gone", false, false}}},
        {ZombieType::Z005Bucket,
         "Head/Zombie_bucket",
         {{18, "whole", true, true},
          {19, "damaged1", true, true},
          {36, "damaged1", true, true},
          {37, "damaged2", true, true},
          {54, "damaged2", true, true},
          {55, "gone", true, true},
          {59, "gone", true, true},
          {60, "gone", false, true},
          {64, "gone", false, true},
          {65, "gone", false, false}}},
        {ZombieType::Z026ConePainter,
         "Head/Zombie_cone_painter",
         {{7, "damaged1", true, true}, {19, "gone", true, true}}},
        {ZombieType::Z027BucketPainter,
         "Head/Zombie_bucket_painter",
         {{19, "damaged1", true, true}, {37, "damaged2", true, true}, {55, "gone", true, true}}},
        {ZombieType::Z001Norm,
         "Head/Zombie_cone",
         {{4, "gone", true, true}, {5, "gone", false, true}, {10, "gone", false, false}}},
    };
    open_lawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        lk::test::LogCapture log;
        Zombie000Base* zombie = spawn(c.kind, 2, 700.0);
        ASSERT_TRUE(zombie);
        seconds(0.05);
        int peas = 0;
        for (const Look& look : c.looks) {
            for (; peas < look.peas; ++peas)
                zombie->be_attacked_bullet(kPea);
            SCOPED_TRACE(look.peas);
            EXPECT_EQ(armour_look(zombie, c.armour_part), look.armour);
            EXPECT_EQ(shown(zombie, "Zombie_outerarm_upper/Zombie_outerarm_lower"), look.arm);
            EXPECT_EQ(shown(zombie, "Head"), look.head);
            EXPECT_EQ(zombie->is_death, !look.head);
        }
        EXPECT_EQ(log.error_count(), 0) << log.lines().front();
        seconds(3.0);
    }
}

struct ShieldCase {
    std::string name;
    AttackMode mode;
    int door_after;
    int body_after;
};

// The screen door (1100, armour 2) takes what comes straight at the zombie's front (Norm); a lobbed
// shell's direct hit (Real) and a shot from behind pass it by; a splash (Penetration) wears the door
// and still reaches the zombie.
TEST_F(ArmourStages, ScreenDoorShieldsTheFrontOnly) {
    const ShieldCase cases[] = {
        {"a pea from the front", AttackMode::Norm, 1100 - 60, 270},
        {"a lobbed shell over the door", AttackMode::Real, 1100, 270 - 60},
        {"a splash around it", AttackMode::Penetration, 1100 - 60, 270 - 60},
    };
    open_lawn();
    for (const ShieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie000Base* door = spawn(ZombieType::Z007ScreenDoor, 1, 700.0);
        seconds(0.05);
        EXPECT_EQ(door->iron_type, Zombie000Base::IronType::IronArmor2);
        door->be_attacked_bullet(60, c.mode);
        EXPECT_EQ(hp(door).curr_hp_armor2(), c.door_after);
        EXPECT_EQ(hp(door).curr_hp(), c.body_after);
        door->character_death_disappear();
        seconds(0.05);
    }
}

}  // namespace
}  // namespace lk::game::test

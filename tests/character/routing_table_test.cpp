#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"

namespace lk::game::test {
namespace {

using HpClass = ZombieFamily::HpClass;

struct Layers {
    int armor2;
    int armor1;
    int body;
    bool operator==(const Layers&) const = default;
};

struct Case {
    AttackMode mode;
    int attack;
    Layers before;
    Layers after;
    int total;
    std::vector<std::string> signals;  // in emission order; "+"/"-": the drop flag
    HpClass hp_class = HpClass::Zombie;
    bool drop_on_death = true;
};

std::string mode_name(AttackMode mode) {
    static constexpr const char* kNames[] = {"Norm",        "Penetration", "Real",    "BowlingFront",
                                             "BowlingSide", "Hammer",      "Ponsined"};
    return kNames[int(mode)];
}

class ZombieLayers : public CharacterTest {};

// Every blow through held item (armour 2), worn gear (armour 1) and body by its mode: the loss of each
// layer, the total, and the notices in their order: the total first, then body, armour 1, armour 2.
TEST_F(ZombieLayers, RoutingTable) {
    using M = AttackMode;
    const Case cases[] = {
        // A pea stops at the held item; what breaks it goes on.
        {M::Norm, 20, {10, 5, 100}, {0, 0, 95}, 20, {"total 20", "body 95 +", "armor1 0 +", "armor2 0 +"}},
        {M::Norm, 5, {10, 5, 100}, {5, 5, 100}, 5, {"total 5", "armor2 5 +"}},
        {M::Norm, 30, {10, 0, 100}, {0, 0, 80}, 30, {"total 30", "body 80 +", "armor2 0 +"}},
        // Lobbed and explosive blows wear the held item and still hit the rest in full.
        {M::Penetration,
         20,
         {10, 5, 100},
         {0, 0, 85},
         30,
         {"total 30", "body 85 +", "armor1 0 +", "armor2 0 +"}},
        // Damage in Real and poison pass the held item.
        {M::Real, 20, {50, 0, 100}, {50, 0, 80}, 20, {"total 20", "body 80 +"}},
        {M::Real, 20, {0, 5, 100}, {0, 0, 85}, 20, {"total 20", "body 85 +", "armor1 0 +"}},
        {M::Ponsined, 1, {50, 30, 100}, {50, 29, 100}, 1, {"total 1", "armor1 29 +"}},
        // Bowling: fixed amounts per layer.
        {M::BowlingFront, 1, {500, 200, 270}, {100, 200, 270}, 400, {"total 400", "armor2 100 +"}},
        {M::BowlingFront, 1, {0, 1000, 270}, {0, 200, 270}, 800, {"total 800", "armor1 200 +"}},
        {M::BowlingFront, 1, {0, 0, 2000}, {0, 0, 200}, 1800, {"total 1800", "body 200 +"}},
        {M::BowlingSide,
         1,
         {2000, 0, 2000},
         {200, 0, 200},
         3600,
         {"total 3600", "body 200 +", "armor2 200 +"}},
        {M::BowlingSide,
         1,
         {500, 1100, 270},
         {0, 300, 270},
         1300,
         {"total 1300", "armor1 300 +", "armor2 0 +"}},
        // The hammer ignores the held item, dents worn gear or kills the body outright.
        {M::Hammer, 1800, {500, 0, 270}, {500, 0, 0}, 270, {"total 270", "body 0 +"}},
        {M::Hammer, 1800, {0, 1100, 270}, {0, 200, 270}, 900, {"total 900", "armor1 200 +"}},
        // A killing blow without drops on death.
        {M::Penetration,
         1800,
         {0, 0, 270},
         {0, 0, 0},
         270,
         {"total 270", "body 0 -"},
         HpClass::Zombie,
         false},
        // Nothing left: nothing changes and the total is 0.
        {M::Norm, 10, {0, 0, 0}, {0, 0, 0}, 0, {"total 0"}},
        // The armoured zombie's body takes a fifth of most damage.
        {M::Norm, 13, {0, 0, 1000}, {0, 0, 997}, 3, {"total 3", "body 997 +"}, HpClass::Armored},
        {M::Penetration,
         13,
         {10, 0, 1000},
         {0, 0, 997},
         13,
         {"total 13", "body 997 +", "armor2 0 +"},
         HpClass::Armored},
        {M::Real, 13, {0, 0, 1000}, {0, 0, 998}, 2, {"total 2", "body 998 +"}, HpClass::Armored},
        {M::Ponsined, 13, {0, 0, 1000}, {0, 0, 987}, 13, {"total 13", "body 987 +"}, HpClass::Armored},
        {M::BowlingFront, 1, {0, 0, 2000}, {0, 0, 200}, 1800, {"total 1800", "body 200 +"}, HpClass::Armored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mode_name(c.mode) + " " + std::to_string(c.attack) + " on " +
                     std::to_string(c.before.armor2) + "/" + std::to_string(c.before.armor1) + "/" +
                     std::to_string(c.before.body));
        TestZombie* zombie = enter(make_zombie(c.before.body, c.before.armor1, c.before.armor2, c.hp_class));
        HpComponentZombie* hp = zombie->zombie_hp();
        // The stage component would lift the death threshold; the routing is about the layers alone.
        hp->set_death_hp(0);
        std::vector<std::string> signals;
        auto drop = [](bool d) { return std::string(d ? " +" : " -"); };
        hp->signal_zombie_hp_loss.connect(
            [&](int total) { signals.push_back("total " + std::to_string(total)); });
        hp->signal_hp_loss.connect(
            [&](int v, bool d) { signals.push_back("body " + std::to_string(v) + drop(d)); });
        hp->signal_hp_armor1_loss.connect(
            [&](int v, int, bool d) { signals.push_back("armor1 " + std::to_string(v) + drop(d)); });
        hp->signal_hp_armor2_loss.connect(
            [&](int v, int, bool d) { signals.push_back("armor2 " + std::to_string(v) + drop(d)); });
        const int all_before = hp->get_all_hp();
        hp->Hp_loss(c.attack, c.mode, c.drop_on_death);
        EXPECT_EQ((Layers{hp->curr_hp_armor2(), hp->curr_hp_armor1(), hp->curr_hp()}), c.after);
        EXPECT_EQ(all_before - hp->get_all_hp(), c.total);
        EXPECT_EQ(signals, c.signals);
        zombie->free_now();
    }
}

// A layer's death goes out once, when it first reaches 0; its display group hides then.
TEST_F(ZombieLayers, ArmourDiesOnce) {
    TestZombie* zombie = enter(make_zombie(270, 100, 50));
    HpComponentZombie* hp = zombie->zombie_hp();
    int deaths1 = 0;
    int deaths2 = 0;
    hp->signal_armor1_death.connect([&] { ++deaths1; });
    hp->signal_armor2_death.connect([&] { ++deaths2; });
    for (int i = 0; i < 5; ++i)
        hp->Hp_loss(60, AttackMode::Penetration);
    EXPECT_EQ(deaths1, 1);
    EXPECT_EQ(deaths2, 1);
    EXPECT_FALSE(zombie->get_node_as<CanvasItem>("%Armor1Control")->visible());
    EXPECT_FALSE(zombie->get_node_as<CanvasItem>("%Armor2Control")->visible());
}

}  // namespace
}  // namespace lk::game::test

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/character/character_scene_builder.h"
#include "game/character/components/drop_item_component.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

struct DeathCase {
    std::string name;
    ZombieType kind;
    std::function<void(Zombie000Base&)> kill;
    bool freed_at_once;  // gone in the frame of the death
};

class ZombieDeaths : public ZombieBattleTest {};

// Whichever way a zombie dies, its death is signalled once, even when another death path follows
// (a kind or the mower finishing off a zombie that is already dying).
TEST_F(ZombieDeaths, TheDeathSignalFiresOnceOnEveryPath) {
    const DeathCase cases[] = {
        {"peas", ZombieType::Z001Norm, [](Zombie000Base& z) { z.be_attacked_bullet(10000); }, false},
        {"a bomb", ZombieType::Z003Cone, [](Zombie000Base& z) { z.be_bomb(1800, true); }, true},
        {"a chomper", ZombieType::Z005Bucket, [](Zombie000Base& z) { z.be_chomper_eat(9999); }, true},
        {"a squash", ZombieType::Z001Norm, [](Zombie000Base& z) { z.be_squash(); }, true},
        {"a hammer", ZombieType::Z001Norm, [](Zombie000Base& z) { z.be_attacked_hammer(10000); }, false},
        {"removed", ZombieType::Z001Norm, [](Zombie000Base& z) { z.character_death_disappear(); }, true},
        {"grabbed", ZombieType::Z005Bucket, [](Zombie000Base& z) { z.character_death_not_disappear(); },
         false},
        {"its own death first, then the hit points", ZombieType::Z001Norm,
         [](Zombie000Base& z) {
             z.character_death();
             z.be_attacked_bullet(10000);
         },
         false},
        {"dying, then removed", ZombieType::Z001Norm,
         [](Zombie000Base& z) {
             z.be_attacked_bullet(10000);
             z.character_death_disappear();
         },
         true},
    };
    open_lawn();
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie000Base* zombie = spawn(c.kind, 3, 650.0);
        seconds(0.05);
        int deaths = 0;
        zombie->signal_character_death.connect(tree.root(), [&deaths] { ++deaths; });
        const int count_before = zombies->curr_zombie_num();
        WeakRef<Zombie000Base> ref(zombie);
        c.kill(*zombie);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(zombies->curr_zombie_num(), count_before - 1);
        seconds(1.0 / 60.0);
        EXPECT_EQ(ref.get() == nullptr, c.freed_at_once);
        seconds(3.0);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(ref.get(), nullptr) << "gone after its death clip";
    }
}

// A bomb that does not kill leaves the zombie in place, its death language back on the next frame; a
// squash only hurts the machines and giants, which die, if at all, their own way.
TEST_F(ZombieDeaths, InstantKillsThatDoNotKill) {
    open_lawn();
    Zombie000Base* bucket = spawn(ZombieType::Z005Bucket, 1, 650.0);
    seconds(0.05);
    bucket->be_bomb(300);
    EXPECT_FALSE(bucket->is_death);
    EXPECT_FALSE(bucket->is_can_death_language);
    EXPECT_EQ(hp(bucket).curr_hp_armor1(), 800);
    seconds(1.0 / 60.0);
    EXPECT_TRUE(bucket->is_can_death_language);

    auto giant = std::make_unique<Zombie000Base>("Giant", ZombieType::Z024Gargantuar);
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.max_hp = 3000;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    CharacterSceneBuilder::build_zombie(*giant, entry);
    giant->get_node("Body/BodyCorrect")->add_child(std::make_unique<Node2D>("Zombie_head"));
    Zombie000Base* added = tree.root()->add_child(std::move(giant));
    added->be_squash();
    EXPECT_EQ(hp(added).curr_hp(), 1200);
    EXPECT_TRUE(added->is_can_death_language);
    seconds(0.05);
    EXPECT_FALSE(added->is_queued_for_deletion());
}

// A mower kills an armoured zombie in place, leaving no coin: the armour runs through its stages and
// falls, the body turns over and the zombie is gone after 0.25 s of game time at any game speed (so
// waves come alike at every speed); its limbs pop in its lane row 0.1 s of real time apart.
TEST_F(ZombieDeaths, MowerScattersTheLimbs) {
    open_lawn();
    auto* mower = tree.root()->add_child(std::make_unique<Node2D>("Mower"));
    int lane = 0;
    for (double scale : {1.0, 4.0}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        tree.set_time_scale(1.0);
        Zombie000Base* bucket = spawn(ZombieType::Z005Bucket, lane, 500.0);
        seconds(0.05);
        int deaths = 0;
        bucket->signal_character_death.connect(tree.root(), [&deaths] { ++deaths; });
        WeakRef<Zombie000Base> ref(bucket);
        WeakRef<ZombieDropBase> arm(bucket->get_node_as<ZombieDropBase>("Body/BodyCorrect/ZombieArm1Drop"));
        WeakRef<ZombieDropBase> head(bucket->get_node_as<ZombieDropBase>("Body/BodyCorrect/ZombieHeadDrop"));
        ASSERT_TRUE(arm.get() && head.get());
        mower->set_global_position({480.0, bucket->global_position().y});
        tree.set_time_scale(scale);
        bucket->be_mowered_run(*mower);
        EXPECT_FALSE(bucket->move_component()->is_enabling());
        EXPECT_FALSE(bucket->drop_item_component()->is_enabling());
        const double flatten_real = Zombie000Base::kMoweredFlattenSeconds / scale;
        driver.advance(flatten_real - 0.03);
        ASSERT_NE(ref.get(), nullptr) << "still turning over";
        EXPECT_FALSE(bucket->get_node_as<CanvasItem>("Body/BodyCorrect/Head/Zombie_bucket")->visible());
        driver.advance(0.04);
        EXPECT_EQ(ref.get(), nullptr) << "gone once its body has turned over";
        EXPECT_EQ(deaths, 1);
        Node* row = zombies->zombie_row(lane);
        ASSERT_TRUE(arm.get() && head.get()) << "the limbs outlive the zombie";
        EXPECT_EQ(arm->parent(), row);
        EXPECT_EQ(head->parent(), row);
        EXPECT_TRUE(arm->is_active() && arm->visible()) << "the first limb pops as the zombie goes";
        EXPECT_FALSE(head->is_active() || head->visible());
        driver.advance(Zombie000Base::kLimbGapSeconds);
        ASSERT_TRUE(head.get());
        EXPECT_TRUE(head->is_active() && head->visible()) << "the next limb a tenth of a real second later";
        ++lane;
    }
}

// A magnet takes an iron armour layer whole and a zombie's iron item; a second pull finds nothing.
TEST_F(ZombieDeaths, MagnetTakesIronOnce) {
    open_lawn();
    Zombie000Base* bucket = spawn(ZombieType::Z005Bucket, 0, 650.0);
    Zombie000Base* cone = spawn(ZombieType::Z003Cone, 1, 650.0);
    seconds(0.05);
    bucket->be_magnet_iron();
    EXPECT_EQ(hp(bucket).curr_hp_armor1(), 0);
    EXPECT_EQ(hp(bucket).curr_hp(), 270);
    EXPECT_EQ(bucket->iron_type, Zombie000Base::IronType::Null);
    bucket->be_magnet_iron();
    EXPECT_EQ(hp(bucket).curr_hp(), 270);
    cone->be_magnet_iron();
    EXPECT_EQ(hp(cone).curr_hp_armor1(), 370) << "a cone is no iron";
    cone->iron_type = Zombie000Base::IronType::IronItem;
    cone->iron_node = cone->get_node_as<Node2D>("Body/BodyCorrect/Head/Zombie_cone");
    cone->be_magnet_iron();
    EXPECT_FALSE(cone->iron_node.get()->visible());
    EXPECT_EQ(cone->iron_type, Zombie000Base::IronType::Null);
}

}  // namespace
}  // namespace lk::game::test

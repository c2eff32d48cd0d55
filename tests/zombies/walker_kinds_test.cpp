#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_001_norm.h"
#include "game/character/zombie/zombie_006_paper.h"
#include "game/character/zombie/zombie_020_yeti.h"
#include "game/core/character_registry.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

using Factor = Character000Base::E_Influence_Speed_Factor;

class WalkerKinds : public ZombieBattleTest {};

// Every walker finds its head (the butter needs it) and fixes its animation variants within range.
TEST_F(WalkerKinds, EveryWalkerHasAHeadAndItsVariants) {
    open_lawn();
    for (ZombieType kind :
         {ZombieType::Z001Norm, ZombieType::Z002Flag, ZombieType::Z003Cone, ZombieType::Z005Bucket,
          ZombieType::Z006Paper, ZombieType::Z007ScreenDoor, ZombieType::Z008Football,
          ZombieType::Z011Duckytube, ZombieType::Z020Yeti, ZombieType::Z026ConePainter,
          ZombieType::Z027BucketPainter, ZombieType::Z029Armored, ZombieType::Z030Gourmet,
          ZombieType::Z036Trashcan, ZombieType::Z037BlackFootball, ZombieType::Z038Brick,
          ZombieType::Z039WaterPot, ZombieType::Z004PoleVaulter}) {
        SCOPED_TRACE(int(kind));
        lk::test::LogCapture log;
        auto* zombie = dynamic_cast<Zombie001Norm*>(spawn(kind, 1, 700.0));
        ASSERT_TRUE(zombie);
        seconds(0.05);
        EXPECT_TRUE(zombie->head_node());
        for (int status : {zombie->idle_status, zombie->walk_status, zombie->death_status}) {
            EXPECT_GE(status, 1);
            EXPECT_LE(status, 2);
        }
        EXPECT_EQ(log.error_count(), 0) << log.lines().front();
        zombie->character_death_disappear();
        seconds(0.05);
    }
}

// A seaweed zombie of the final wave shows three of the five seaweed sprites and the bucket's; any
// other zombie leaves all six as its scene has them. The sprites the scene lacks are added.
TEST_F(WalkerKinds, SeaweedDress) {
    const std::string path(CharacterRegistry::find_zombie_row(ZombieType::Z005Bucket)->zombie_scenes.path());
    for (bool seaweed : {true, false}) {
        SCOPED_TRACE(seaweed);
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(path);
        auto* zombie = dynamic_cast<Zombie001Norm*>(made.get());
        ASSERT_TRUE(zombie);
        std::vector<CanvasItem*> weeds;
        for (std::string_view weed : Zombie001Norm::kSeaweed) {
            Node* at = zombie;
            const std::string full(weed);
            size_t start = 0;
            for (size_t slash = full.find('/'); slash != std::string::npos; slash = full.find('/', start)) {
                const std::string step = full.substr(start, slash - start);
                at = at->get_node(step) ? at->get_node(step) : at->add_child(std::make_unique<Node2D>(step));
                start = slash + 1;
            }
            const std::string leaf = full.substr(start);
            auto* sprite = at->get_node_as<CanvasItem>(leaf);
            if (!sprite)
                sprite = at->add_child(std::make_unique<Node2D>(leaf));
            sprite->set_visible(false);
            weeds.push_back(sprite);
        }
        auto* bucket =
            zombie->get_node("Body/BodyCorrect")->add_child(std::make_unique<Node2D>("Anim_bucket"));
        auto* bucket_weed = bucket->add_child(std::make_unique<Node2D>("Anim_bucket"))
                                ->add_child(std::make_unique<Node2D>("ZombieSeaweed4"));
        bucket_weed->set_visible(false);
        zombie->init_zombie({{Zombie000Base::E_ZInitAttr::CharacterInitType,
                              Variant(int(Character000Base::E_CharacterInitType::IsShow))}});
        zombie->is_seaweed = seaweed;
        tree.root()->add_child(std::move(made));
        EXPECT_EQ(std::ranges::count_if(weeds, [](const CanvasItem* w) { return w->visible(); }),
                  seaweed ? 3 : 0);
        EXPECT_EQ(bucket_weed->visible(), seaweed);
        zombie->free_now();
    }
}

// In a pool level the ordinary, cone and bucket zombies wear the ducky tube in a water lane, not on land.
TEST_F(WalkerKinds, PoolLooksInWaterLanes) {
    open_lawn(kBackYard);
    for (ZombieType kind : {ZombieType::Z001Norm, ZombieType::Z003Cone, ZombieType::Z005Bucket}) {
        SCOPED_TRACE(int(kind));
        for (auto [lane, water] : {std::pair{2, true}, std::pair{1, false}}) {
            Zombie000Base* zombie = spawn(kind, lane, 700.0);
            seconds(0.05);
            EXPECT_EQ(zombie->get_node_as<CanvasItem>("Body/BodyCorrect/Zombie_duckytube")->visible(), water);
            zombie->character_death_disappear();
            seconds(0.05);
        }
    }
}

// Two zombies in five like coriander; every gourmet does.
TEST_F(WalkerKinds, CorianderLiking) {
    open_lawn();
    int liking = 0;
    for (int i = 0; i < 200; ++i) {
        Zombie000Base* zombie = spawn(ZombieType::Z001Norm, i % 5, 700.0);
        liking += zombie->like_coriander ? 1 : 0;
        zombie->character_death_disappear();
        Zombie000Base* gourmet = spawn(ZombieType::Z030Gourmet, i % 5, 700.0);
        EXPECT_TRUE(gourmet->like_coriander);
        gourmet->character_death_disappear();
        seconds(1.0 / 60.0);
    }
    EXPECT_GT(liking, 60);
    EXPECT_LT(liking, 100);
}

// Without its paper the newspaper zombie rages and bites twice as hard, which still follows its
// speed: slowed, 2 x 0.5.
TEST_F(WalkerKinds, NewspaperRage) {
    open_lawn();
    auto* paper = dynamic_cast<Zombie006Paper*>(spawn(ZombieType::Z006Paper, 2, 700.0));
    ASSERT_TRUE(paper);
    seconds(0.05);
    const double start = *paper->influence_speed_factor(Factor::InitRandomSpeed);
    auto* bite = dynamic_cast<AttackComponentZombieNorm*>(paper->attack_component());
    paper->be_attacked_bullet(140);
    EXPECT_FALSE(paper->is_gasp);
    EXPECT_EQ(bite->curr_attack_value_per_min(), int(100 * start));
    paper->be_ice_decelerate(2.0);
    paper->be_attacked_bullet(20);
    EXPECT_TRUE(paper->is_gasp);
    EXPECT_EQ(hp(paper).curr_hp(), 260);
    EXPECT_EQ(bite->curr_attack_value_per_min(), int(100 * 2.0 * 0.5 * start));
    seconds(2.1);
    EXPECT_EQ(bite->curr_attack_value_per_min(), int(100 * 2.0 * start));
}

struct YetiCase {
    std::string name;
    double p_yeti_run;  // the battle's; -1: unset
    double own;         // the yeti's own probability_run
    bool turns;         // at its first check
};

// At each check the yeti turns back with the battle's chance when the battle sets one, else its own;
// once running it is removed at the first check right of x 900.
TEST_F(WalkerKinds, YetiTurnsBack) {
    const YetiCase cases[] = {
        {"the battle's certain turn wins over its own never", 1.0, 0.0, true},
        {"the battle's never wins over its own certain turn", 0.0, 1.0, false},
        {"no battle chance: its own", -1.0, 1.0, true},
    };
    open_lawn();
    for (const YetiCase& c : cases) {
        SCOPED_TRACE(c.name);
        battle->p_yeti_run = c.p_yeti_run;
        auto* yeti = dynamic_cast<Zombie020Yeti*>(spawn(ZombieType::Z020Yeti, 3, 700.0));
        ASSERT_TRUE(yeti);
        seconds(0.05);
        if (c.p_yeti_run == -1.0)
            yeti->probability_run = c.own;
        else
            EXPECT_EQ(yeti->probability_run, c.p_yeti_run);
        yeti->judge_is_run();
        EXPECT_EQ(yeti->is_run_end, c.turns);
        EXPECT_EQ(yeti->direction_x_root(), c.turns ? -1 : 1);
        WeakRef<Zombie000Base> ref(yeti);
        yeti->set_global_position({950.0, yeti->global_position().y});
        yeti->judge_is_run();
        seconds(0.05);
        EXPECT_EQ(ref.get() == nullptr, c.turns);
        if (Zombie000Base* left = ref.get())
            left->character_death_disappear();
        seconds(0.05);
    }
}

// A zombie that starts at x 900 walks twice as fast until a check finds it left of x 800.
TEST_F(WalkerKinds, OffTheLawnItHurries) {
    open_lawn();
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, 2, 900.0);
    seconds(0.1);
    EXPECT_EQ(zombie->influence_speed_factor(Factor::OutBattlefield), 2.0);
    zombie->set_global_position({790.0, zombie->global_position().y});
    zombie->move_component()->update_previous_ground_global_x();  // a jump, not a step of the walk
    seconds(0.35);
    EXPECT_EQ(zombie->influence_speed_factor(Factor::OutBattlefield), 1.0);
    Zombie000Base* near = spawn(ZombieType::Z001Norm, 1, 700.0);
    seconds(0.1);
    EXPECT_FALSE(near->influence_speed_factor(Factor::OutBattlefield));
}

}  // namespace
}  // namespace lk::game::test

// The zombies that come down onto a cell: the bungee zombie takes the plant of its cell, unless an
// umbrella leaf covers the cell when it lands; the dropping spider leaves a walking spider imp when its
// time is up or peas kill it, and none when a bomb kills it or an umbrella leaf sends it back up.
#include <gtest/gtest.h>

#include <string>

#include "game/character/components/hurt_box_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/plant/plant_038_umbrella_leaf.h"
#include "game/character/zombie/zombie_021_bungi.h"
#include "game/character/zombie/zombie_1000_spider.h"
#include "game/character/zombie/zombie_sky_drop.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kRow = 2;
constexpr int kColumn = 4;

class Droppers : public ZombieBattleTest {
  protected:
    // The umbrella leaf is its own class: the lawn takes the game's plants, not the doubles.
    Droppers() { plant_doubles = false; }

    PlantCell& cell(int row = kRow, int column = kColumn) const {
        return *battle->plant_cell_manager()->cell_at(row, column);
    }
    LawnPlant* plant(PlantType kind, int row = kRow, int column = kColumn) {
        return cell(row, column).create_plant(kind, false, false);
    }
    // The kind dropped onto the cell by the zombie manager, as a wave drops it.
    Zombie000Base* drop(ZombieType kind, PlantCell& target) {
        const int lane = target.row_col[0];
        const Vector2 at{target.global_position().x + target.size().x / 2.0,
                         zombies->lane_spawn_global_position(lane).y};
        return zombies->create_norm_zombie(kind, zombies->zombie_row(lane),
                                           {{Zombie000Base::E_ZInitAttr::Lane, Variant(lane)}}, at,
                                           ZombieManager::special_for_cell(kind, target));
    }
    // Frames of real time too: the bungee's wait before its grab runs on the real clock.
    void play_seconds(double s) { driver.advance(s); }
    int zombies_of(ZombieType kind) const {
        int count = 0;
        for (const WeakRef<Zombie000Base>& zombie : zombies->all_zombies_1d())
            count += zombie.get() && zombie.get()->zombie_type == kind ? 1 : 0;
        return count;
    }
    Zombie000Base* first_of(ZombieType kind) const {
        for (const WeakRef<Zombie000Base>& zombie : zombies->all_zombies_1d())
            if (zombie.get() && zombie.get()->zombie_type == kind)
                return zombie.get();
        return nullptr;
    }
};

// The set-up of the kinds that drop hands them their cell before they enter, whether a wave drops them
// or a zombie card is played on the cell; any other kind gets no set-up at all.
TEST_F(Droppers, TheirCreatorHandsThemTheirCell) {
    open_lawn();
    ZombieLanes& card_lanes = *zombies;
    for (ZombieType kind : {ZombieType::Z021Bungi, ZombieType::Z033SpiderImp}) {
        SCOPED_TRACE(int(kind));
        lk::test::LogCapture log;
        auto* dropped = dynamic_cast<ZombieCellDropper*>(drop(kind, cell()));
        auto* carded = dynamic_cast<ZombieCellDropper*>(
            card_lanes.create_norm_zombie(kind, 1, {400.0, 0.0}, cell(1, 3)));
        ASSERT_TRUE(dropped && carded);
        EXPECT_EQ(dropped->plant_cell(), &cell());
        EXPECT_EQ(carded->plant_cell(), &cell(1, 3));
        EXPECT_EQ(log.error_count(), 0) << log.lines().front();
    }
    EXPECT_FALSE(ZombieManager::special_for_cell(ZombieType::Z001Norm, cell()));
}

struct BungeeCase {
    std::string name;
    int row, column;           // its cell, the cases' leaves two rows or columns clear of the others'
    bool leaf_before_landing;  // an umbrella leaf beside the cell from the start
    bool leaf_after_landing;   // one planted once the drop has ended
    bool taken;                // the wall-nut leaves with the bungee
};

// A bungee zombie drops onto the wall-nut's cell and rises with it, a copy of its body hanging below;
// an umbrella leaf covering the cell as the drop ends opens and sends it up empty-handed, one planted
// after the landing is too late.
TEST_F(Droppers, BungeeTakesThePlantOfItsCellUnlessAnUmbrellaLeafCoversIt) {
    const BungeeCase cases[] = {
        {"no leaf", 0, 2, false, false, true},
        {"a leaf beside it", 2, 4, true, false, false},
        {"a leaf only after the landing", 4, 6, false, true, true},
    };
    open_lawn();
    for (const BungeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LawnPlant* nut = plant(PlantType::P004WallNut, c.row, c.column);
        Plant038UmbrellaLeaf* leaf = nullptr;
        if (c.leaf_before_landing)
            leaf =
                dynamic_cast<Plant038UmbrellaLeaf*>(plant(PlantType::P038UmbrellaLeaf, c.row, c.column + 1));
        WeakRef<Node> nut_alive(&nut->plant_node());
        auto* bungee = dynamic_cast<Zombie021Bungi*>(drop(ZombieType::Z021Bungi, cell(c.row, c.column)));
        ASSERT_TRUE(bungee);
        int left = 0;
        bungee->bungee_left.connect(bungee, [&left] { ++left; });
        WeakRef<Zombie000Base> alive(bungee);
        play_seconds(Zombie021Bungi::kHangSeconds + 1.0);
        EXPECT_FALSE(bungee->hurt_box_component()->is_enabling()) << "still out of reach in the air";
        play_seconds(Zombie021Bungi::kDropEndAfter - 1.0 + 0.05);
        EXPECT_TRUE(bungee->is_drop_end);
        EXPECT_TRUE(bungee->hurt_box_component()->is_enabling());
        EXPECT_EQ(bungee->is_umbrella_raise, c.leaf_before_landing);
        if (leaf) {
            EXPECT_TRUE(leaf->is_activate_umbrella);
        }
        if (c.leaf_after_landing) {
            ASSERT_TRUE(plant(PlantType::P038UmbrellaLeaf, c.row, c.column + 1));
        }
        play_seconds(Zombie021Bungi::kGrabWaitSeconds + 1.5 + 0.1);
        ASSERT_TRUE(alive) << "rising";
        EXPECT_EQ(nut_alive.is_alive(), !c.taken);
        EXPECT_EQ(cell(c.row, c.column).plant_in(PlacePlantInCell::Norm) != nullptr, !c.taken);
        EXPECT_EQ(bungee->get_node("Body/BodyCorrect/BungiContainer")->child_count() == 1, c.taken);
        play_seconds(ZombieSkyDrop::kRiseSeconds + 0.1);
        EXPECT_FALSE(alive) << "gone off the top";
        EXPECT_EQ(left, 1);
        EXPECT_EQ(zombies->curr_zombie_num(), 0);
    }
}

// Killed on its cell before it grabs, a bungee zombie is gone at once and the plant stays.
TEST_F(Droppers, BungeeKilledOnItsCellLeavesThePlant) {
    open_lawn();
    LawnPlant* nut = plant(PlantType::P004WallNut);
    WeakRef<Node> nut_alive(&nut->plant_node());
    auto* bungee = dynamic_cast<Zombie021Bungi*>(drop(ZombieType::Z021Bungi, cell()));
    int left = 0;
    bungee->bungee_left.connect(bungee, [&left] { ++left; });
    WeakRef<Zombie000Base> alive(bungee);
    play_seconds(Zombie021Bungi::kHangSeconds + ZombieSkyDrop::kDropSeconds + 0.5);
    bungee->be_attacked_bullet(1000);
    play_seconds(0.05);
    EXPECT_FALSE(alive);
    EXPECT_EQ(left, 1);
    play_seconds(Zombie021Bungi::kGrabWaitSeconds + 2.0);
    EXPECT_TRUE(nut_alive.is_alive());
}

enum class SpiderEnd { TimeUp, Peas, CherryBomb, UmbrellaLeaf };

struct SpiderCase {
    std::string name;
    int row, column;  // its cell, clear of the umbrella leaf of the last case
    SpiderEnd end;
    bool leaves_imp;
};

// The dropping spider sits on its cell until its time is up and leaves a spider imp where it stood, in
// its lane; peas that kill it leave the imp too; a bomb leaves none, and an umbrella leaf planted
// beside it, whenever it comes, sends it back up with none.
TEST_F(Droppers, DroppingSpiderLeavesASpiderImpUnlessBombedOrSentUp) {
    const SpiderCase cases[] = {
        {"its time runs out", 0, 1, SpiderEnd::TimeUp, true},
        {"peas kill it", 1, 3, SpiderEnd::Peas, true},
        {"a cherry bomb kills it", 2, 5, SpiderEnd::CherryBomb, false},
        {"an umbrella leaf comes late", 3, 7, SpiderEnd::UmbrellaLeaf, false},
    };
    open_lawn();
    for (const SpiderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spider =
            dynamic_cast<Zombie1000Spider*>(drop(ZombieType::Z033SpiderImp, cell(c.row, c.column)));
        ASSERT_TRUE(spider);
        WeakRef<Zombie000Base> alive(spider);
        const double seconds_since_drop = ZombieSkyDrop::kDropSeconds + 0.1;
        seconds(seconds_since_drop);
        EXPECT_TRUE(spider->hurt_box_component()->is_enabling());
        const double x = spider->global_position().x;
        switch (c.end) {
            case SpiderEnd::TimeUp:
                EXPECT_NEAR(spider->death_timer()->time_left(), spider->death_time - seconds_since_drop,
                            0.02);
                seconds(spider->death_timer()->time_left());
                break;
            case SpiderEnd::Peas:
                for (int i = 0; i < 40 && alive; ++i)
                    spider->be_attacked_bullet(20);
                break;
            case SpiderEnd::CherryBomb:
                spider->be_bomb(1800, true);
                break;
            case SpiderEnd::UmbrellaLeaf:
                seconds(2.0);
                ASSERT_TRUE(plant(PlantType::P038UmbrellaLeaf, c.row - 1, c.column));
                seconds(Zombie1000Spider::kCoverCheckSeconds + ZombieSkyDrop::kRiseSeconds + 0.1);
                break;
        }
        seconds(1.0 / 60.0);
        EXPECT_FALSE(alive);
        ASSERT_EQ(zombies_of(ZombieType::Z1002SpiderImp), c.leaves_imp ? 1 : 0);
        if (!c.leaves_imp)
            continue;
        Zombie000Base* imp = first_of(ZombieType::Z1002SpiderImp);
        EXPECT_EQ(imp->lane, c.row);
        EXPECT_NEAR(imp->global_position().x, x, 0.5);
        seconds(3.0);
        EXPECT_LT(imp->global_position().x, x - 10.0) << "the imp walks to the house";
        imp->character_death_disappear();
        seconds(0.05);
    }
}

// A dropping spider that is the last zombie after the last wave began leaves its imp before its death
// is counted, so the trophy waits for the imp.
TEST_F(Droppers, TheLastSpiderLetsTheTrophyWaitForItsImp) {
    open_lawn();
    int trophies = 0;
    EventBus::singleton()->subscribe(events::kCreateTrophy, tree.root(), "trophy",
                                     [&trophies](Vector2) { ++trophies; });
    auto* spider = dynamic_cast<Zombie1000Spider*>(drop(ZombieType::Z033SpiderImp, cell()));
    ASSERT_TRUE(spider);
    zombies->wave_refresh(true);
    seconds(spider->death_timer()->time_left() + 0.05);
    ASSERT_EQ(zombies_of(ZombieType::Z1002SpiderImp), 1);
    EXPECT_EQ(trophies, 0);
    first_of(ZombieType::Z1002SpiderImp)->be_attacked_bullet(1000);
    EXPECT_EQ(trophies, 1);
}

}  // namespace
}  // namespace lk::game::test

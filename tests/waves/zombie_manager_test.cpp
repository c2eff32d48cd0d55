/*
 * Checks how the zombie manager keeps its count, lane lists and flat list in step while zombies
 * are made, hypnotised, burned, frozen or killed, and how the end of the waves leads to a trophy
 * or another round. Most tests use a level with a start time of 1000, so the zombies they count
 * are the ones they make themselves. They act through direct calls or EventBus events, then read
 * the manager's state, the log or the sounds played. Where one test plays several levels in a
 * loop, it frees the battle before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/sound_manager.h"
#include "support/scene_absent.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

// The boss as the lane fire sees it: its head is down or up, and it records the blasts it takes.
class BossDouble : public Zombie000Base {
  public:
    // The head's state is offered as a method registered by name, so a test can flip head_down and
    // the next query sees it.
    BossDouble() : Zombie000Base("BossDouble", ZombieType::Z026Zombieboss) {
        register_method("_is_head_animation", [this](const VariantList&) { return Variant(head_down); });
    }
    // Adds up the damage without losing health, so the boss survives a blast and stays in its lane
    // list for the checks that follow.
    void be_bomb(int attack_value, bool) override { bombed += attack_value; }

    bool head_down = false;
    int bombed = 0;
};

class ZombieManagerTest : public WaveBattleTest {
  public:
    void SetUp() override {
        WaveBattleTest::SetUp();
        lk::test::LogCapture quiet;
        play(
            R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "zombie_refresh_types": [1]})");
        // The trophy is seen through its event alone; its position is kept so that tests can check
        // both how often it drops and where.
        EventBus::singleton()->subscribe(events::kCreateTrophy, tree.root(), "trophy",
                                         [this](Vector2 at) { trophies.push_back(at); });
    }
    size_t in_lane(int lane) const { return zombies->all_zombies_2d()[size_t(lane)].size(); }

    std::vector<Vector2> trophies;
};

TEST_F(ZombieManagerTest, CountAndListsFollowCreationDeathHypnosisAndLaneChanges) {
    Zombie000Base* a = make_zombie(0);
    Zombie000Base* b = make_zombie(0, 20.0);
    Zombie000Base* c = make_zombie(3);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(zombies->curr_zombie_num(), 3);
    EXPECT_EQ(zombies->label_zombie_sum()->text(), "当前僵尸数量：3");
    EXPECT_EQ(in_lane(0), 2u);
    EXPECT_EQ(a->global_position(), zombies->lane_spawn_global_position(0));

    // Two moves in a row show that a lane change also clears the lane in between: lane 2 must not
    // keep an entry once the zombie is in lane 4.
    b->update_lane(2);
    b->update_lane(4);
    EXPECT_EQ(in_lane(0), 1u);
    EXPECT_EQ(in_lane(2), 0u);
    EXPECT_EQ(in_lane(4), 1u) << "found in its final lane only";

    std::vector<std::pair<int, int>> losses;
    c->signal_zombie_hp_loss.connect([&losses](int lost, int wave) { losses.emplace_back(lost, wave); });
    // Read before the hypnosis, because the loss reported at that moment is the zombie's whole
    // remaining health.
    const int hp = c->zombie_hp()->get_all_hp();
    c->be_hypno();
    EXPECT_EQ(zombies->curr_zombie_num(), 2);
    EXPECT_EQ(in_lane(3), 0u);
    EXPECT_EQ(zombies->all_zombies_1d().size(), 3u) << "a hypnotised zombie stays in the flat list";
    // Hypnosis counts as losing the zombie, so it reports everything left in one go. The wave is
    // -1 because this zombie belongs to no wave.
    EXPECT_EQ(losses, (std::vector<std::pair<int, int>>{{hp, -1}}));
    // The count already fell from 3 to 2 at the hypnosis. The death takes the zombie out of the
    // flat list but must not lower the count again.
    c->character_death_disappear();
    EXPECT_EQ(zombies->curr_zombie_num(), 2) << "its death changes nothing else";
    EXPECT_EQ(zombies->all_zombies_1d().size(), 2u);
    EXPECT_TRUE(losses.size() == 1) << "it reports no further losses";

    a->character_death_disappear();
    EXPECT_EQ(zombies->curr_zombie_num(), 1);
    EXPECT_EQ(in_lane(0), 0u);
    EXPECT_TRUE(trophies.empty()) << "the waves have not ended";
}

TEST_F(ZombieManagerTest, TheOrdinaryZombieWalksItsLaneAndLeavesAfterItsDeath) {
    Zombie000Base* zombie = make_zombie(2);
    const double start_x = zombie->global_position().x;
    run_for(5.0);
    EXPECT_LT(zombie->global_position().x, start_x - 40.0);
    EXPECT_EQ(zombie->global_position().y, zombies->lane_spawn_global_position(2).y);
    // The weak reference lets the test ask whether the zombie still exists without touching a
    // freed object through the raw pointer.
    WeakRef<Zombie000Base> alive(zombie);
    zombie->be_attacked_bullet(10000, AttackMode::Real, false, false);
    // The count drops at the moment of death, while the object itself lives on until the clip is
    // over.
    EXPECT_EQ(zombies->curr_zombie_num(), 0);
    run_for(2.0);
    EXPECT_FALSE(alive) << "freed once its death clip has played";
}

TEST_F(ZombieManagerTest, TheLastZombieAfterTheLastWaveDropsTheTrophyOnce) {
    Zombie000Base* a = make_zombie(1);
    Zombie000Base* b = make_zombie(2, -100.0);
    // Marks the last wave as begun. Without this, an emptied field drops no trophy.
    zombies->wave_refresh(true);
    a->character_death_disappear();
    EXPECT_TRUE(trophies.empty());
    // Taken before the hypnosis, since the trophy is expected exactly where the last zombie stood
    // at that moment.
    const Vector2 at = b->global_position();
    b->be_hypno();
    ASSERT_EQ(trophies.size(), 1u) << "hypnosis of the last zombie ends the level";
    EXPECT_EQ(trophies[0], at);
    // This empties the field a second time after the level has ended, which must not drop another
    // trophy.
    Zombie000Base* late = make_zombie(2);
    late->character_death_disappear();
    EXPECT_EQ(trophies.size(), 1u);
}

TEST_F(ZombieManagerTest, AKindWithoutSceneIsRefusedAndEveryCallerCopes) {
    // These two objects are named so that they last to the end of the test; as temporaries they
    // would be gone before the create calls below.
    const lk::test::SceneAbsent no_pogo("scenes/character/zombie/zombie_019_pogo");
    const lk::test::SceneAbsent no_vaulter("scenes/character/zombie/zombie_004_pole_vaulter");
    lk::test::LogCapture log;
    EXPECT_EQ(zombies->create_norm_zombie(ZombieType::Z019Pogo, zombies->zombie_row(0), {}, {}), nullptr);
    EXPECT_TRUE(log.contains("kind 19 has no zombie scene"));
    PlantCell& cell = *battle->plant_cell_manager()->cell_at(1, 4);
    // Calls through the ZombieLanes interface, whose overload takes a lane number instead of a
    // row. This lets the test also pass lane 9, which the level does not have; that too gives
    // nullptr, not a zombie.
    ZombieLanes& lanes = *zombies;
    EXPECT_EQ(lanes.create_norm_zombie(ZombieType::Z004PoleVaulter, 1, {500.0, 0.0}, cell), nullptr);
    EXPECT_EQ(lanes.create_norm_zombie(ZombieType::Z001Norm, 9, {500.0, 0.0}, cell), nullptr);
    EXPECT_EQ(zombies->curr_zombie_num(), 0);
    EXPECT_EQ(zombies->zombie_wave_manager().zombie_wave_create_manager().wave_create_zombie(
                  ZombieType::Z019Pogo, 0, 0),
              nullptr);
}

TEST_F(ZombieManagerTest, LaneFireBurnsOneLaneAndTheLeaveCheckRemovesZombiesOffTheField) {
    make_zombie(2);
    make_zombie(2, 10.0);
    Zombie000Base* other = make_zombie(3);
    // The event carries the lane number. Both zombies of lane 2 burn, taking the count from 3 to
    // 1, and lane 3 is left alone.
    EventBus::singleton()->push_event(events::kJalapenoBombLaneZombie, 2);
    EXPECT_EQ(in_lane(2), 0u);
    EXPECT_EQ(zombies->curr_zombie_num(), 1);

    Zombie000Base* far = make_zombie(4, 400.0);
    Zombie000Base* behind = make_zombie(1);
    // One zombie stands beyond the right limit and this one is put far to the left, so both ends
    // of the range are covered.
    behind->set_global_position({-350.0, behind->global_position().y});
    ASSERT_GT(far->global_position().x, ZombieManager::kZombieRangeMaxX);
    // The leave check runs as part of a wave refresh; false means that this is not the last wave,
    // so the end of the level plays no part here.
    zombies->wave_refresh(false);
    EXPECT_EQ(zombies->all_zombies_1d().size(), 1u);
    EXPECT_EQ(zombies->all_zombies_1d()[0].get(), other);
}

TEST_F(ZombieManagerTest, TheLaneFireSparesTheBossUnlessItsHeadIsDownWhereverItStands) {
    const std::string_view boss_scene =
        CharacterRegistry::find_zombie_row(ZombieType::Z026Zombieboss)->zombie_scenes.path();
    // The double has to be registered under the boss's own scene path before the first create
    // call, so that the manager builds a BossDouble and the cast in make_boss succeeds.
    CharacterSceneBuilder::register_zombie_scene(std::string(boss_scene), ZombieType::Z026Zombieboss,
                                                 [] { return std::make_unique<BossDouble>(); });
    auto make_boss = [this](int lane) {
        Zombie000Base::InitDict dict{{Zombie000Base::E_ZInitAttr::Lane, Variant(lane)}};
        return dynamic_cast<BossDouble*>(
            zombies->create_norm_zombie(ZombieType::Z026Zombieboss, zombies->zombie_row(lane), dict,
                                        zombies->lane_spawn_global_position(lane)));
    };
    struct Row {
        const char* what;
        int boss_lane;
        bool head_down;
        int fire_lane;
        int boss_bombed;
    };
    // The position of the head decides, not the lane: the boss takes 1800 in both rows with the
    // head down, even when it stands in lane 1 and the fire is in lane 2.
    const Row rows[] = {{"boss in the lane, head up", 2, false, 2, 0},
                        {"boss in the lane, head down", 2, true, 2, 1800},
                        {"boss elsewhere, head down", 1, true, 2, 1800},
                        {"boss elsewhere, head up", 1, false, 2, 0}};
    for (const Row& r : rows) {
        BossDouble* boss = make_boss(r.boss_lane);
        ASSERT_NE(boss, nullptr) << r.what;
        boss->head_down = r.head_down;
        make_zombie(r.fire_lane);
        Zombie000Base* spared = make_zombie(3);
        zombies->jalapeno_bomb_lane_zombie(r.fire_lane);
        EXPECT_EQ(boss->bombed, r.boss_bombed) << r.what;
        // The ordinary zombie is gone in each row. One entry remains when the boss shares the
        // lane, because the double outlives the blast, and none otherwise.
        EXPECT_EQ(in_lane(r.fire_lane), r.boss_lane == r.fire_lane ? 1u : 0u)
            << r.what << ": the ordinary zombie burns";
        EXPECT_EQ(in_lane(3), 1u) << r.what;
        // Clears the field so that the lane counts of the next row start from zero again.
        boss->character_death_disappear();
        spared->character_death_disappear();
    }
}

TEST_F(ZombieManagerTest, AFreezeReachesEveryZombieOfTheLanesEvenWhenOneDiesOfIt) {
    lk::test::LogCapture quiet;
    Zombie000Base* weak = make_zombie(1);
    Zombie000Base* second = make_zombie(1, 10.0);
    Zombie000Base* third = make_zombie(1, 20.0);
    Zombie000Base* hypnotised = make_zombie(2);
    // Hypnosis takes it out of its lane list, so a freeze that goes by lanes passes it by.
    hypnotised->be_hypno();
    // Leaves exactly 1 health, so that the freeze's own damage is enough to kill.
    weak->be_attacked_bullet(weak->zombie_hp()->get_all_hp() - 1, AttackMode::Real, false, false);
    // The first zombie dies during this call and leaves the lane list while the freeze is still
    // working through it. The two behind it must be neither skipped nor left unfrozen.
    zombies->ice_all_zombie(3.0, 5.0);
    EXPECT_TRUE(weak->is_death);
    for (const Zombie000Base* zombie : {second, third})
        EXPECT_EQ(zombie->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceFreezeSpeed),
                  0.0);
    EXPECT_FALSE(
        hypnotised->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceFreezeSpeed));
    EXPECT_EQ(in_lane(1), 2u);
}

TEST_F(ZombieManagerTest, AGlobalFreezeHoldsUntilItsTimerAndBlocksSeaweed) {
    lk::test::LogCapture log;
    make_zombie(0);
    EventBus::singleton()->push_event(events::kIceAllZombie, 3.0, 5.0);
    EXPECT_TRUE(zombies->is_ice());
    // The freeze is checked before the water: this call stops at the freeze message, while the
    // same call after the thaw gets as far as finding that the level has no water lane.
    zombies->zombie_wave_manager().zombie_wave_create_manager().spawn_special_zombie_in_big_wave(true);
    EXPECT_TRUE(log.contains("被冰冻无法生成珊瑚僵尸"));
    // The freeze was sent with 3.0 as its first value, so 3.2 s is just past its end.
    run_for(3.2);
    EXPECT_FALSE(zombies->is_ice());
    zombies->zombie_wave_manager().zombie_wave_create_manager().spawn_special_zombie_in_big_wave(true);
    EXPECT_TRUE(log.contains("无水路,无法生成珊瑚僵尸"));
    EXPECT_FALSE(log.has(LogLevel::Error, "冰消珊瑚计时器有误"));
}

TEST_F(ZombieManagerTest, EachRoundOfAMultiRoundLevelDrawsItsOwnKinds) {
    using Z = ZombieType;
    lk::test::LogCapture quiet;
    zombies->update_multi_round_zombie_refresh_types(1, MainScenes::MainGameFront,
                                                     ZombieManager::GameBg::FrontDay);
    // Round 1 is a fixed list in a fixed order, so one call is enough; the later rounds are drawn
    // and need many.
    EXPECT_EQ(zombies->zombie_refresh_types,
              (std::vector<Z>{Z::Z001Norm, Z::Z003Cone, Z::Z038Brick, Z::Z005Bucket}));
    struct Row {
        int round;
        size_t further;
        bool gargantuar, late_giants;
    };
    // The further kinds number twice the round, up to 8: round 3 gives 6, and rounds 4 and 10 both
    // give 8. With the two leading kinds, the list holds 6 entries in round 2 and 10 from round 4
    // on.
    const Row rows[] = {{2, 4, false, false}, {3, 6, false, false}, {4, 8, false, false},
                        {5, 8, true, false},  {9, 8, true, false},  {10, 8, true, true}};
    for (const Row& r : rows) {
        // A kind may be absent from a single draw, so these gather over 40 draws. For a round that
        // may use the kind one sighting is enough; for the others a single sighting fails the row.
        bool saw_gargantuar = false;
        bool saw_late = false;
        for (int draw = 0; draw < 40; ++draw) {
            zombies->update_multi_round_zombie_refresh_types(r.round, MainScenes::MainGameFront,
                                                             ZombieManager::GameBg::FrontNight);
            const std::vector<Z>& kinds = zombies->zombie_refresh_types;
            ASSERT_EQ(kinds.size(), 2 + r.further) << "round " << r.round;
            EXPECT_EQ(kinds[0], Z::Z001Norm);
            EXPECT_TRUE(kinds[1] == Z::Z003Cone || kinds[1] == Z::Z006Paper);
            EXPECT_EQ(std::ranges::count(kinds, Z::Z013Glissor), 0) << "no ice machine at night";
            for (Z kind : kinds)
                EXPECT_TRUE(ZombieWaveTables::has_power(kind)) << int(kind);
            // The flag has to be renewed by each draw, or a bungee from an earlier draw would
            // leave it set. The count of 1 also means that the kind is not listed twice.
            EXPECT_EQ(zombies->is_bungi, std::ranges::count(kinds, Z::Z021Bungi) == 1);
            saw_gargantuar = saw_gargantuar || std::ranges::count(kinds, Z::Z024Gargantuar) > 0;
            saw_late = saw_late || std::ranges::count_if(kinds, [](Z k) {
                                       return k == Z::Z028AngryGargantuar || k == Z::Z035ArmyGargantuar ||
                                              k == Z::Z037BlackFootball;
                                   }) > 0;
        }
        EXPECT_EQ(saw_gargantuar, r.gargantuar) << "round " << r.round;
        EXPECT_EQ(saw_late, r.late_giants) << "round " << r.round;
    }
}

class SoundsTest : public WaveBattleTest {};

TEST_F(SoundsTest, TheDrumLayerRisesAtTenZombiesAndFallsBelowThreeAndZombiesGroan) {
    listen();
    lk::test::LogCapture quiet;
    play(R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "zombie_refresh_types": [1]})");
    run_for(5.0);  // the battle's music has started, its drum layer at -100 dB
    const AudioStreamPlayer& drum = SoundManager::singleton()->bgm_drum_play();
    std::vector<Zombie000Base*> made;
    struct Step {
        int count;  // live zombies after the step
        double drum_db;
    };
    // The steps go up and back down to show that the switch has two limits. 9 is still quiet on
    // the way up, but 3 stays loud on the way down, so the drum does not flicker when the count
    // wavers between the limits.
    const Step steps[] = {{2, SoundManager::kDrumQuietDb},
                          {9, SoundManager::kDrumQuietDb},
                          {10, SoundManager::kDrumLoudDb},
                          {3, SoundManager::kDrumLoudDb},
                          {2, SoundManager::kDrumQuietDb}};
    for (const Step& step : steps) {
        // One loop adds zombies and the other removes them, so a step needs just its target count.
        // Lanes are filled in turn, and the newest zombie dies first, which keeps the vector to
        // living ones.
        while (zombies->curr_zombie_num() < step.count)
            made.push_back(make_zombie(int(made.size()) % 5));
        while (zombies->curr_zombie_num() > step.count) {
            made.back()->character_death_disappear();
            made.pop_back();
        }
        // Waits out the whole volume glide and a little more, so that the level can be compared
        // almost exactly.
        run_for(SoundManager::kDrumGlideSeconds + 0.5);
        EXPECT_NEAR(drum.volume_db(), step.drum_db, 1e-6) << step.count << " zombies";
    }
    run_for(ZombieManager::kGroanFirstSeconds);
    const std::vector<std::string> sounds = played("SFX");
    EXPECT_TRUE(std::ranges::any_of(
        sounds, [](const std::string& s) { return s.find("groan") != std::string::npos; }));
}

class PoolLevelTest : public WaveBattleTest {};

TEST_F(PoolLevelTest, TheFinalWaveBringsThreeSeaweedZombiesIntoThePool) {
    lk::test::LogCapture quiet;
    play(R"({"look_show_zombie": false, "game_sences": 1, "game_BG": 2, "max_wave": 10, "start_time": 1000,
             "zombie_refresh_types": [1]})");
    // A fresh capture after the level has loaded, so that the refusals counted below come from
    // this spawn alone.
    lk::test::LogCapture log;
    zombies->zombie_wave_manager().zombie_wave_create_manager().spawn_special_zombie_in_big_wave(true);
    // Cone and bucket zombies have no scene yet: those draws are refused.
    const auto refused = std::ranges::count_if(log.lines(), [](const std::string& line) {
        return line.find("has no zombie scene") != std::string::npos;
    });
    // Refused draws are added back because the rule is three attempts, not three zombies: with one
    // refusal, two zombies stand in the pool.
    EXPECT_EQ(zombies->curr_zombie_num() + int(refused), 3);
    for (const WeakRef<Zombie000Base>& entry : zombies->all_zombies_1d()) {
        const Zombie000Base* zombie = entry.get();
        EXPECT_TRUE(zombie->is_seaweed);
        // These zombies belong to no wave, so they carry -1 instead of a wave number.
        EXPECT_EQ(zombie->curr_wave, -1);
        EXPECT_TRUE(zombie->lane == 2 || zombie->lane == 3);
        EXPECT_GE(zombie->global_position().x, 500.0);
        EXPECT_LE(zombie->global_position().x, 750.0);
    }
}

struct EarlyLaneCase {
    const char* what;
    const char* level;
    ZombieType kind;      // the kind whose lanes are looked at
    std::set<int> lanes;  // every lane the first waves' zombies of that kind walk in
    bool warned;
};

// The sets are compared for equality, so a lane that is wrongly used fails the case, and so does
// an allowed lane that is never used. The snorkel case shows the way out: its only lanes are the
// middle ones, so they are used all the same and a warning is logged.
TEST_F(PoolLevelTest, TheFirstWavesOfTheBackYardAndTheCellarKeepOffTheirMiddleLanes) {
    const EarlyLaneCase cases[] = {
        {"back yard, ordinary zombies",
         R"({"game_sences": 1, "game_BG": 2, "zombie_refresh_types": [1]})",
         ZombieType::Z001Norm,
         {0, 1, 4, 5},
         false},
        {"cellar, ordinary zombies",
         R"({"game_sences": 3, "game_BG": 5, "zombie_refresh_types": [1]})",
         ZombieType::Z001Norm,
         {0, 3, 4},
         false},
        {"back yard, snorkels only swim",
         R"({"game_sences": 1, "game_BG": 2, "zombie_refresh_types": [12],
                                              "zombie_multy": 3})",
         ZombieType::Z012Snorkle,
         {2, 3},
         true},
    };
    for (const EarlyLaneCase& c : cases) {
        std::string json(c.level);
        // Goes in right after the opening brace. The text ends with a comma, so each level string
        // must hold at least one key of its own.
        json.insert(1, R"("look_show_zombie": false, "max_wave": 10, "start_time": 1000, )");
        {
            lk::test::LogCapture quiet;
            play(json);
        }
        // Fetched anew for each case, because it belongs to the battle that is freed at the end of
        // the loop.
        ZombieWaveCreateManager& create = zombies->zombie_wave_manager().zombie_wave_create_manager();
        lk::test::LogCapture log;
        std::set<int> lanes;
        // Lanes are drawn, so ten passes over the early waves give each allowed lane a fair chance
        // to turn up.
        for (int round = 0; round < 10; ++round) {
            for (int wave = 0; wave <= ZombieWaveCreateManager::kEarlyWaveLast; ++wave) {
                create.create_curr_wave_all_zombies(wave, false);
                for (const auto& [kind, lane] : create.wave_lanes()) {
                    if (kind == c.kind)
                        lanes.insert(lane);
                }
            }
        }
        EXPECT_EQ(lanes, c.lanes) << c.what;
        EXPECT_EQ(log.contains("finds no lane that the first waves may use"), c.warned) << c.what;
        battle->free_now();
    }
}

class RoundsTest : public WaveBattleTest {};

TEST_F(RoundsTest, FortyNineSecondsAfterTheLastWaveBeganTheNextRoundComesIfThereIsOne) {
    struct Row {
        int game_round;
        int round_after;
    };
    // With one round in the level the round stays 1 after the timer; with three it moves on to 2.
    for (const Row& r : {Row{1, 1}, Row{3, 2}}) {
        {
            lk::test::LogCapture quiet;
            play(R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "game_round": )" +
                 std::to_string(r.game_round) + "}");
            run_for(5.0);
        }
        // A living zombie keeps the field from being empty, so the timer, and not the trophy, is
        // what brings the next round.
        make_zombie(1, 200.0);
        lk::test::LogCapture log;
        zombies->wave_refresh(true);
        // The timer starts in both rows, even in the level with a single round; the difference
        // shows when it runs out.
        EXPECT_TRUE(log.contains("多轮游戏波次后一波计时器启动"));
        run_for(ZombieManager::kMultiRoundEndWaveTime - 0.5);
        EXPECT_EQ(battle->curr_game_round(), 1);
        // Covers the half second left on the timer, then the passage between rounds, then a small
        // margin.
        run_for(0.5 + MainGameManager::kRoundPassageSeconds + 0.5);
        EXPECT_EQ(battle->curr_game_round(), r.round_after) << r.game_round << " rounds";
        ASSERT_NE(zombies->multi_round_timer(), nullptr);
        EXPECT_TRUE(zombies->multi_round_timer()->is_stopped());
        battle->free_now();
    }
}

TEST_F(RoundsTest, TheRoundSaveCarriesTheWaveCountAndTheNextRoundStartsOnce) {
    lk::test::LogCapture log;
    MainGameManager& root =
        play(R"({"look_show_zombie": false, "game_round": 3, "max_wave": 10, "start_time": 0})");
    record->set_choose_level(MainScenes::ChooseLevelSurvival, 0, "0001");
    // Kills the zombies frame by frame so that the waves follow quickly, and stops as soon as wave
    // 9, the last of ten, has begun. The limit of 200 s keeps a stuck level from looping for ever.
    for (int step = 0; step < 60 * 200 && waves().curr_wave() < 9; ++step) {
        driver.advance(1.0 / 60.0);
        EventBus::singleton()->push_event(events::kTestDeathAllZombie);
    }
    ASSERT_EQ(waves().curr_wave(), 9);
    // Killing the last wave already asks for the next round, so the explicit request after it is a
    // duplicate. If both counted, the round would go from 1 to 3 instead of 2.
    EventBus::singleton()->push_event(events::kTestDeathAllZombie);
    EventBus::singleton()->push_event(events::kStartNextRoundGame);
    EXPECT_TRUE(log.contains("忽略重复的开始请求")) << "the trophy's round passage was already pending";
    run_for(4.0);
    EXPECT_EQ(root.curr_game_round(), 2);
    EXPECT_EQ(waves().max_wave(), 20);
    EXPECT_EQ(display.resets, 1);
    record->update_data_with_save_game_data();
    ASSERT_TRUE(record->save_game_data_main_game.has_value());
    // The save holds the state at the end of round 1, wave 9 of 10, although the running level has
    // already raised its maximum to 20.
    EXPECT_EQ(record->save_game_data_main_game->curr_wave, 9);
    EXPECT_EQ(record->save_game_data_main_game->curr_max_wave, 10);
    run_for(12.0);
    EXPECT_EQ(waves().curr_wave(), 10) << "round 2 carries the wave count on";
    // Round 2 has to clear the end mark of round 1, or its waves would still count as over.
    EXPECT_FALSE(zombies->is_end_wave());
}

}  // namespace
}  // namespace lk::game::test

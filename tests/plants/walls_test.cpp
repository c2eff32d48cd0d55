/*
 * Checks how the defensive plants wear down and what they do to the zombies that bite, cross,
 * vault or crush them. Each test starts a battle, plants through the cell and brings in either a
 * real walker or a zombie that counts what is done to it. Bites, vaults and spikes are tested by
 * letting the battle step until the contact happens; crushes and the coriander's bites are tested
 * by calling the plant's hook directly, so there the zombie can stand far away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprite_2d.h"
#include "engine/render/texture_2d.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/plant/plant_022_caltrop.h"
#include "game/character/plant/plant_spike_base.h"
#include "plant_fixture.h"

namespace lk::game::test {
namespace {

// A zombie that records what the walls do to it: jumps stopped and punctures.
class RecordingZombie : public Zombie000Base {
  public:
    RecordingZombie() : Zombie000Base("RecordingZombie", ZombieType::Z001Norm) {}
    void jump_be_stop(const Character000Base&) override { ++jumps_stopped; }
    void be_caltrop() override { ++punctures; }
    // The overrides count and do nothing else, so one zombie can be stopped or punctured
    // repeatedly without being changed by it.
    int jumps_stopped = 0;
    int punctures = 0;
};

class WallTest : public PlantTest {
  protected:
    // The result of create_plant is dereferenced at once, so the cell must accept the kind. The
    // pointer is only borrowed, and a test that steps past the plant's death must not use it
    // again.
    Plant000Base* planted(PlantCell& at, PlantType kind) {
        return dynamic_cast<Plant000Base*>(&at.create_plant(kind, false, false)->plant_node());
    }
    // A recording zombie of the ordinary zombie's scene frame standing in the lane at x.
    RecordingZombie* recording_zombie(int lane, double x) {
        // The scene parts and the lane are set before the zombie enters the battle. Ownership then
        // moves to the main game, and the returned pointer is good until the zombie is freed.
        auto made = std::make_unique<RecordingZombie>();
        CharacterSceneBuilder::build_zombie(*made, CharacterKindData::shipped().zombie(ZombieType::Z001Norm));
        made->lane = lane;
        RecordingZombie* added = main_game->add_child(std::move(made));
        added->set_global_position({x, cell(lane, 0).global_position().y + 80.0});
        return added;
    }
    static double middle_x(const PlantCell& c) { return c.global_position().x + c.size().x / 2.0; }
    static int hp(const Character000Base& c) { return c.hp_component()->curr_hp(); }
};

// Traced for the wall-nut: losing 1333 of 4000 leaves 2667 and no stage, one more leaves 2666 and
// stage 0, 1333 more leaves 1333 and stage 1, and the last 1333 kills it. A boundary value thus
// already belongs to its stage.
TEST_F(WallTest, WallsCrackAtTheirThresholdsAndDieAtZero) {
    struct Case {
        PlantType kind;
        int max_hp;
        int first;            // the first stage boundary
        int second;           // the second
        std::string part;     // the part a stage retextures, from the root; empty: none
        std::string cracked;  // its first stage picture
    };
    // The boundaries are two thirds and one third of the full hit points, rounded down: 400 gives
    // 266 and 133.
    const Case cases[] = {
        {PlantType::P004WallNut, 4000, 2666, 1333, "Body/BodyCorrect/Head/WallNut_body", "WallNut_cracked1"},
        {PlantType::P024TallNut, 8000, 5333, 2666, "Body/BodyCorrect/Head/TallNut_body", "TallNut_cracked1"},
        {PlantType::P031Pumpkin, 4000, 2666, 1333, "Body/BodyCorrect/Pumpkin_front",
         "Pumpkin_front_cracked1"},
        {PlantType::P047SpikeRock, 450, 300, 150, "Body/BodyCorrect/Head/SpikeRock_body",
         "SpikeRock_cracked1"},
        {PlantType::P037Garlic, 400, 266, 133, "Body/BodyCorrect/Head/Garlic_body", "Garlic_cracked1"},
        {PlantType::P051Mango, 4000, 2666, 1333, "", ""},
        {PlantType::P054Coriander, 1200, 800, 400, "", ""},
    };
    battle(kNight);
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Plant000Base* wall = planted(cell(1, column++), c.kind);
        auto* stages = wall->get_node_as<HpStageChangeComponent>("%HpStageChangeComponent");
        ASSERT_NE(stages, nullptr);
        HpComponent& life = *wall->hp_component();
        EXPECT_EQ(life.max_hp, c.max_hp);
        life.Hp_loss(c.max_hp - c.first - 1);
        EXPECT_EQ(stages->curr_hp_stage(), -1) << "one above the first boundary";
        life.Hp_loss(1);
        EXPECT_EQ(stages->curr_hp_stage(), 0);
        // The mango and the coriander name no part, so only their stage numbers are checked.
        if (!c.part.empty()) {
            auto* part = wall->get_node_as<Sprite2D>(c.part);
            ASSERT_NE(part, nullptr);
            EXPECT_NE(part->texture()->name().find(c.cracked), std::string::npos) << part->texture()->name();
        }
        life.Hp_loss(c.first - c.second);
        EXPECT_EQ(stages->curr_hp_stage(), 1);
        EXPECT_FALSE(wall->is_death);
        life.Hp_loss(c.second);
        EXPECT_TRUE(wall->is_death);
    }
}

TEST_F(WallTest, TheTallNutStopsAVaultInItsLaneOnly) {
    struct Case {
        const char* name;
        int lane;
        bool may_be_stopped;
        int stopped;
    };
    const Case cases[] = {
        {"vaulting in its lane", 2, true, 1},
        {"vaulting in the next lane", 1, true, 0},
        {"walking in its lane", 2, false, 0},
    };
    battle(kNight);
    Plant000Base* nut = planted(cell(2, 4), PlantType::P024TallNut);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zombie starts 200 to the right and is moved onto the nut only after its flag is set,
        // so the contact begins with the case's values in place.
        RecordingZombie* zombie = recording_zombie(c.lane, middle_x(cell(2, 4)) + 200.0);
        zombie->is_trigger_tall_nut_stop_jump = c.may_be_stopped;
        steps(2);
        zombie->set_global_position({middle_x(cell(2, 4)), nut->global_position().y + (c.lane - 2) * 100.0});
        steps(2);
        EXPECT_EQ(zombie->jumps_stopped, c.stopped);
        // The nut serves all three cases, so each zombie is removed before the next one comes.
        zombie->free_now();
    }
}

TEST_F(WallTest, APumpkinTakesTheBitesBeforeThePlantInside) {
    battle(kNight);
    PlantCell& shelled = cell(2, 3);
    Plant000Base* pea = planted(shelled, PlantType::P001PeaShooterSingle);
    Plant000Base* pumpkin = planted(shelled, PlantType::P031Pumpkin);
    // The pumpkin has the cell's shell slot, which lets it share the cell with the peashooter.
    ASSERT_EQ(shelled.plant_in(PlacePlantInCell::Shell), pumpkin);
    walker(2, middle_x(shelled) + 30.0);
    seconds(6.0);
    EXPECT_LT(hp(*pumpkin), 4000) << "bitten";
    EXPECT_EQ(hp(*pea), 300) << "kept whole inside";
}

// A real walker's bite clip reaches the garlic's bite hook: the biter takes the garlic stop, after which
// its own lane change runs (the zombies' garlic tests cover where it goes).
TEST_F(WallTest, AZombieThatBitesGarlicTakesTheGarlicStop) {
    using Factor = Character000Base::E_Influence_Speed_Factor;
    battle(kNight);
    Plant000Base* garlic = planted(cell(2, 4), PlantType::P037Garlic);
    // The walker may be freed while the battle steps, so it is held weakly and tested before each
    // read. The factor is read after every step, so a stop that lasts only briefly is still
    // caught.
    WeakRef<Zombie000Base> zombie(walker(2, middle_x(cell(2, 4)) + 30.0));
    bool stopped = false;
    for (int step = 0; step < 300 && zombie && !stopped; ++step) {
        steps(1);
        stopped = zombie && zombie->influence_speed_factor(Factor::EatGarlic) == 0.0;
    }
    EXPECT_TRUE(stopped);
    EXPECT_LT(hp(*garlic), 400) << "bitten";
}

TEST_F(WallTest, SpikesStrikeWhatWalksOverThemEverySecond) {
    battle(kNight);
    for (PlantType kind : {PlantType::P022Caltrop, PlantType::P047SpikeRock}) {
        SCOPED_TRACE(int(kind));
        // The two kinds get lanes 1 and 3, so the caltrop left standing in the first pass has no
        // part in the second.
        PlantCell& at = cell(kind == PlantType::P022Caltrop ? 1 : 3, 4);
        auto* spikes = dynamic_cast<PlantSpikeBase*>(planted(at, kind));
        ASSERT_NE(spikes, nullptr);
        EXPECT_EQ(spikes->curr_be_attack_status(), Plant000Base::kIsDown);
        RecordingZombie* zombie = recording_zombie(at.row_col[0], middle_x(at));
        const int before = hp(*zombie);
        // The hit points are read midway between strikes: one strike has landed by 0.5 seconds and
        // a second by 1.5, 20 each, so a small shift in timing does not change the counts.
        seconds(0.5);
        EXPECT_TRUE(spikes->is_attack);
        EXPECT_EQ(hp(*zombie), before - 20) << "the first strike comes at once";
        seconds(1.0);
        EXPECT_EQ(hp(*zombie), before - 40);
        zombie->free_now();
        seconds(0.2);
        EXPECT_FALSE(spikes->is_attack);
        EXPECT_EQ(hp(*spikes), spikes->hp_component()->max_hp) << "zombies do not bite ground spikes";
    }
}

TEST_F(WallTest, ASpikeRockWearsANinthPerCrushAndPuncturesItsCrusher) {
    struct Case {
        int max_hp;
        int crushes;
        bool alive;
        int left;
    };
    // A crush costs a ninth of the maximum, in whole numbers. With 450 that is 50, so eight
    // crushes leave 50 and the ninth kills; with 500 it is 55, so nine take 495 and the rock
    // survives with 5.
    const Case cases[] = {{450, 8, true, 50}, {450, 9, false, 0}, {500, 9, true, 5}};
    battle(kNight);
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max_hp << " x" << c.crushes);
        Plant000Base* rock = planted(cell(0, column++), PlantType::P047SpikeRock);
        rock->hp_component()->max_hp = c.max_hp;
        rock->hp_component()->set_curr_hp(c.max_hp);
        RecordingZombie* crusher = recording_zombie(0, 900.0);
        for (int i = 0; i < c.crushes; ++i)
            rock->be_flattened_from_enemy(crusher);
        // The crush that kills the rock punctures its crusher as well.
        EXPECT_EQ(crusher->punctures, c.crushes);
        EXPECT_EQ(!rock->is_death, c.alive);
        if (c.alive) {
            EXPECT_EQ(hp(*rock), c.left);
        }
    }
    Plant000Base* by_a_ball = planted(cell(4, 4), PlantType::P047SpikeRock);
    by_a_ball->be_flattened_from_enemy(nullptr);
    EXPECT_EQ(hp(*by_a_ball), 400) << "a crush with no crusher costs its ninth too";
}

TEST_F(WallTest, ACaltropCountsItsFirstCrushOnlyAndIsGone) {
    struct Case {
        const char* name;
        bool with_crusher;
    };
    battle(kNight);
    int row = 0;
    for (const Case c : {Case{"a machine", true}, Case{"a boss ball", false}}) {
        SCOPED_TRACE(c.name);
        PlantCell& at = cell(row++, 6);
        auto* caltrop = dynamic_cast<Plant022Caltrop*>(planted(at, PlantType::P022Caltrop));
        RecordingZombie* crusher = recording_zombie(0, 900.0);
        WeakRef<Node> alive(caltrop);
        caltrop->be_flattened_from_enemy(c.with_crusher ? crusher : nullptr);
        // The second crush comes before any step has run, while the caltrop's node still exists,
        // and must not puncture again. After the step below only the weak reference may be asked
        // about it.
        caltrop->be_flattened_from_enemy(c.with_crusher ? crusher : nullptr);
        EXPECT_EQ(crusher->punctures, c.with_crusher ? 1 : 0);
        steps(1);
        EXPECT_FALSE(alive);
        EXPECT_EQ(at.plant_in(PlacePlantInCell::Norm), nullptr);
    }
}

TEST_F(WallTest, TheCorianderWinsOverItsFansAndTurnsBackTheRest) {
    struct Case {
        const char* name;
        bool likes;
        bool hypnotised;
        bool running;
    };
    const Case cases[] = {{"a fan", true, true, false}, {"not a fan", false, false, true}};
    battle(kNight);
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plant000Base* coriander = planted(cell(row++, 2), PlantType::P054Coriander);
        RecordingZombie* biter = recording_zombie(0, 900.0);
        biter->like_coriander = c.likes;
        // The coriander's bite hook looks at this flag: with it set the call costs 60 hit points,
        // 1200 to 1140, although 100 is passed in; once it is cleared the same call costs nothing.
        biter->is_attack = true;
        coriander->be_zombie_eat(100, biter);
        EXPECT_EQ(biter->is_hypno, c.hypnotised);
        EXPECT_EQ(biter->is_run_end, c.running);
        EXPECT_EQ(biter->direction_x_root(), -1) << "either way it walks away from the house";
        EXPECT_EQ(hp(*coriander), 1200 - 60) << "60 a tick, whatever the bite";
        biter->is_attack = false;
        coriander->be_zombie_eat(100, biter);
        EXPECT_EQ(hp(*coriander), 1200 - 60) << "only a biting zombie";
    }
}

}  // namespace
}  // namespace lk::game::test

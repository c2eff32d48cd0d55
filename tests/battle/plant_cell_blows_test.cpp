/*
 * Strikes single cells with smashes, flattening, craters and ladders, and checks what happens to
 * the plants, the terrain and the cell's flags. Tests that need plants able to die from a blow use
 * put(), which makes real characters; the others use the lawn fixture's plant(), which makes
 * TestPlant objects. A death shows at once in is_death, but the slot is read as empty only after a
 * physics step. Crater times are measured by stepping physics ticks, so no test waits in real
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/lawn_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"
#include "game/main_game_item/ladder/ladder.h"
#include "support/test_plant.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Slot = PlacePlantInCell;

// Extends the lawn fixture with real characters, a clock in seconds and typed access to a cell's
// crater. Each test starts from the same random seed, so a random choice such as the crater's
// picture repeats from run to run.
class CellBlows : public LawnTest {
  public:
    void SetUp() override {
        LawnTest::SetUp();
        RandomSource::global().set_seed(7);
    }

    PlantCharacter* put(int row, int column, P kind) { return PlantCharacter::put(cell(row, column), kind); }
    // Rounds to the nearest tick: a product such as 9.9 times the tick rate can land just under a
    // whole number, and a plain cast would then lose a tick.
    void seconds(double s) { driver.step_physics(int(std::lround(s * SceneTree::kPhysicsTicksPerSecond))); }
    // Gives null both for a cell without a crater and for a crater node of another type.
    DoomShroomCrater* crater_of(const PlantCell& here) {
        return dynamic_cast<DoomShroomCrater*>(here.crater.get());
    }
};

// The three blows, on a plant whose hurt box is on or off: the smashes spare a plant out of reach (a
// squash in mid-jump), the vase's flattening reaches it anyway.
TEST_F(CellBlows, SmashesSpareAPlantWhoseHurtBoxIsOff) {
    enum class Blow { Gargantuar, Army, Flattened };
    struct Case {
        const char* name;
        Blow blow;
        bool hurt_box_on;
        bool flattened;
    };
    const Case cases[] = {
        {"gargantuar, in reach", Blow::Gargantuar, true, true},
        {"gargantuar, out of reach", Blow::Gargantuar, false, false},
        {"army, in reach", Blow::Army, true, true},
        {"army, out of reach", Blow::Army, false, false},
        {"vase, in reach", Blow::Flattened, true, true},
        {"vase, out of reach", Blow::Flattened, false, true},
    };
    // One cell for each case, because a spared plant stays in its slot and would refuse the next
    // one.
    make_lawn({"GGGGGG"});
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantCell& here = cell(0, column++);
        PlantCharacter* plant = put(0, here.row_col[1], P::P001PeaShooterSingle);
        // Copied before the blow, so the log check below does not depend on the plant still being
        // there.
        const std::string name = plant->name();
        if (!c.hurt_box_on)
            plant->hurt_box_off();
        lk::test::LogCapture log;
        switch (c.blow) {
            case Blow::Gargantuar:
                here.be_gargantuar_attack(nullptr);
                break;
            case Blow::Army:
                here.be_army_gargantuar_attack(nullptr);
                break;
            case Blow::Flattened:
                here.plant_be_flattened();
                break;
        }
        // Has to be read before the physics step, after which a dead plant may no longer exist.
        EXPECT_EQ(plant->is_death, c.flattened);
        // Only flattening writes this line; a smash that kills the plant stays without it.
        EXPECT_EQ(log.contains(name + "被压扁"), c.blow == Blow::Flattened);
        EXPECT_EQ(log.error_count(), 0);
        driver.step_physics();
        // A spared plant must still hold its slot after the step, and a killed one must have left
        // it.
        EXPECT_EQ(here.plant_in(Slot::Norm) == nullptr, c.flattened);
    }
}

TEST_F(CellBlows, FlatteningTakesEveryPlantInSlotOrder) {
    make_lawn({"P"});
    PlantCell& here = cell(0, 0);
    // Put in an order of their own, so the order of the lines is the cell's.
    PlantCharacter* shell = put(0, 0, P::P031Pumpkin);
    PlantCharacter* down = put(0, 0, P::P017LilyPad);
    PlantCharacter* norm = put(0, 0, P::P001PeaShooterSingle);
    PlantCharacter* floating = put(0, 0, P::P036CoffeeBean);
    // Makes sure the coffee bean went into the Float slot, since the expected order below relies
    // on it.
    ASSERT_EQ(here.plant_in(Slot::Float), floating);
    lk::test::LogCapture log;
    here.plant_be_flattened();
    std::vector<std::string> flattened;
    for (const std::string& line : log.lines()) {
        if (line.find("被压扁") != std::string::npos)
            flattened.push_back(line);
    }
    // The cell goes Norm, Float, Down, Shell, while the plants were put in as Shell, Down, Norm,
    // Float. Lines in planting order would therefore fail.
    const std::vector<std::string> expected = {norm->name() + "被压扁", floating->name() + "被压扁",
                                               down->name() + "被压扁", shell->name() + "被压扁"};
    // Asserted rather than expected, because the loop below uses one index for both lists.
    ASSERT_EQ(flattened.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(flattened[i].find(expected[i]), std::string::npos) << flattened[i];
    // The dead plants leave their slots during this step; the count and the terrain are compared
    // after it.
    driver.step_physics();
    EXPECT_EQ(here.get_curr_plant_num(), 0);
    EXPECT_EQ(here.curr_condition(), 9) << "the lily pad gave the water back";
}

// plant() makes TestPlant objects, which are not PlantCharacter. Column 0 takes the smash and
// column 1 the crater, and on both ways the cell must log the mismatch and still free the slot.
TEST_F(CellBlows, APlantThatIsNoCharacterIsReportedAndRemoved) {
    make_lawn({"GG"});
    plant(0, 0, P::P001PeaShooterSingle);
    plant(0, 1, P::P001PeaShooterSingle);
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        lk::test::LogCapture log;
        if (column == 0)
            cell(0, 0).be_gargantuar_attack();
        else
            cell(0, 1).create_crater(20);
        EXPECT_TRUE(log.contains("is no character"));
        driver.step_physics();
        EXPECT_EQ(cell(0, column).plant_in(Slot::Norm), nullptr);
    }
}

// A crater kills what stands in Norm, Down and Shell (a floating plant stays), takes the terrain of a
// carried cell, blocks planting, and ends after its time: half in each stage, waiting while paused.
TEST_F(CellBlows, CratersBlockTheCellForTheirTime) {
    // One kind of ground, bare or under a carrying plant, with the cell conditions expected during
    // the crater and after it.
    struct Case {
        const char* name;
        char cell_kind;
        P ground;  // Null: bare
        // Grass reads 3 throughout, the pool goes from 9 to 17 and the roof from 33 to 4. A lily
        // pad or flower pot makes no difference, because the crater kills it too.
        int bare, during;
        // Lower of two neighbouring pictures, either of which may be drawn: the pool rows, for
        // instance, accept 2 or 3.
        int first_picture;
    };
    const Case cases[] = {
        {"grass", 'G', P::Null, 3, 3, 0},      {"grass under a flower pot", 'G', P::P034FlowerPot, 3, 3, 0},
        {"bare pool", 'P', P::Null, 9, 17, 2}, {"pool under a lily pad", 'P', P::P017LilyPad, 9, 17, 2},
        {"bare roof", 'R', P::Null, 33, 4, 4}, {"roof under a flower pot", 'R', P::P034FlowerPot, 33, 4, 4},
    };
    // Adds up to GGPPRR, so case i finds its terrain in column i.
    std::string kinds;
    for (const Case& c : cases)
        kinds += c.cell_kind;
    make_lawn({kinds});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const int column = int(i);
        PlantCell& here = cell(0, column);
        // Holds the plants the crater must kill. The floating coffee bean is kept apart, since it
        // has to survive.
        std::vector<PlantCharacter*> doomed;
        if (c.ground != P::Null)
            doomed.push_back(put(0, column, c.ground));
        // Also put on the bare pool and the bare roof: putting a plant here does not depend on the
        // ground carrying it.
        doomed.push_back(put(0, column, P::P001PeaShooterSingle));
        doomed.push_back(put(0, column, P::P031Pumpkin));
        PlantCharacter* floating = put(0, column, P::P036CoffeeBean);

        here.create_crater(20);
        for (PlantCharacter* plant : doomed)
            EXPECT_TRUE(plant->is_death);
        EXPECT_FALSE(floating->is_death);
        EXPECT_EQ(here.curr_condition(), c.during);
        EXPECT_TRUE(here.is_crater);
        EXPECT_FALSE(here.can_common_plant());
        DoomShroomCrater* hole = crater_of(here);
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->parent(), &here);
        EXPECT_TRUE(hole->picture() == c.first_picture || hole->picture() == c.first_picture + 1)
            << hole->picture();

        // The crater lasts 20 seconds, so its stages change at 10. The steps reach 9.9 (stage 1),
        // 10.1 (stage 2), 19.8 (still blocked) and 20.1 (over).
        seconds(9.9);
        EXPECT_EQ(hole->stage(), 1);
        tree.set_paused(true);
        // Longer than the crater's whole life, so it would be gone by now if paused ticks counted.
        seconds(30);
        tree.set_paused(false);
        EXPECT_EQ(hole->stage(), 1) << "the crater waits while the game is paused";
        seconds(0.2);
        EXPECT_EQ(hole->stage(), 2);
        seconds(9.7);
        EXPECT_FALSE(here.can_common_plant());
        seconds(0.3);
        EXPECT_FALSE(here.is_crater);
        EXPECT_TRUE(here.can_common_plant());
        EXPECT_EQ(here.curr_condition(), c.bare) << "the natural terrain is back";
        EXPECT_EQ(here.crater.get(), nullptr);
        // The floating plant has come through both the blow and the end of the crater.
        EXPECT_EQ(here.plant_in(Slot::Float), floating);
    }
}

TEST_F(CellBlows, ASecondCraterRestartsTheFirst) {
    make_lawn({"P"});
    PlantCell& here = cell(0, 0);
    here.create_crater(20);
    DoomShroomCrater* hole = crater_of(here);
    // At 15 of 20 seconds the first crater is in its second stage, so finding stage 1 below proves
    // a restart and not merely a longer time.
    seconds(15);
    here.create_crater(40);
    // The same node is used again; a second one would also bring the child count below to ten.
    EXPECT_EQ(crater_of(here), hole);
    EXPECT_EQ(here.child_count(), 9)
        << "the five plant containers, the poisoned ground's picture, the button, the area and one crater";
    EXPECT_EQ(hole->stage(), 1);
    EXPECT_EQ(here.curr_condition(), 17) << "the terrain is flipped once";
    // Counted from the second call: the crater stands at 39.9 seconds and is gone at 40.1, with
    // nothing left over from the first 20.
    seconds(39.9);
    EXPECT_TRUE(here.is_crater);
    seconds(0.2);
    EXPECT_FALSE(here.is_crater);
    EXPECT_EQ(here.curr_condition(), 9);
}

TEST_F(CellBlows, BadCraterArgumentsAreReportedAndMended) {
    make_lawn({"G"});
    PlantCell& here = cell(0, 0);
    lk::test::LogCapture log;
    // One second is reported and stretched to two: the crater still stands after 1.9 seconds and
    // has ended after 2.1.
    here.create_crater(1);
    EXPECT_TRUE(log.contains("too short"));
    seconds(1.9);
    EXPECT_TRUE(here.is_crater);
    seconds(0.2);
    EXPECT_FALSE(here.is_crater);

    // Added to the cell by hand, so that init_crater can be given a picture number directly
    // instead of the one the cell would pick.
    auto loose = std::make_unique<DoomShroomCrater>();
    DoomShroomCrater* hole = here.add_child(std::move(loose));
    log.clear();
    hole->init_crater(9, here, 20);
    EXPECT_TRUE(log.contains("picture 9 does not exist"));
    // A picture that does not exist falls back to picture 0.
    EXPECT_EQ(hole->picture(), 0);
}

// A ladder makes every live plant of the cell announce it, and so does its end.
TEST_F(CellBlows, LaddersAreAnnouncedByEveryLivePlant) {
    make_lawn({"P"});
    PlantCell& here = cell(0, 0);
    // The order fixes the indexes used below: plants[1] is the pea shooter, the one that dies
    // later.
    std::vector<TestPlant*> plants = {plant(0, 0, P::P017LilyPad), plant(0, 0, P::P001PeaShooterSingle),
                                      plant(0, 0, P::P031Pumpkin), plant(0, 0, P::P036CoffeeBean)};
    std::vector<int> heard(plants.size(), 0);
    // The index is captured by value, so each plant keeps its own counter; the vector is captured
    // by reference and keeps its size for the rest of the test.
    for (size_t i = 0; i < plants.size(); ++i)
        plants[i]->ladder_update.connect([&heard, i] { ++heard[i]; });
    const std::string path(SceneRegistry::LADDER.path());
    ASSERT_TRUE(SceneLibrary::singleton().has(path)) << "the game's own ladder";

    lk::test::LogCapture log;
    here.be_ladder();
    EXPECT_TRUE(here.is_laddering);
    EXPECT_NE(dynamic_cast<Ladder*>(here.ladder.get()), nullptr);
    // Being laddered counts one notice for each plant, and the ladder's end brings each to two.
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, 1}));
    here.ladder_death();
    EXPECT_FALSE(here.is_laddering);
    EXPECT_EQ(heard, (std::vector<int>{2, 2, 2, 2}));

    // With a ladder scene the ladder is told its cell before it stands in it. The builder outlives the
    // test, so what it records is shared with it.
    struct Seen {
        Object* told = nullptr;
        // Starts as true, so the check below also fails if init_ladder is never called.
        bool in_cell_when_told = true;
        int built = 0;
    };
    auto seen = std::make_shared<Seen>();
    // Takes the place of the game's ladder under the same path until the last line of the test
    // registers that one again.
    SceneLibrary::singleton().register_scene(path, [seen] {
        ++seen->built;
        auto node = std::make_unique<Node2D>("Ladder");
        // The method stored on the node captures this plain pointer; the unique_ptr stays free to
        // be returned to the library.
        Node2D* raw = node.get();
        raw->register_method("init_ladder", [seen, raw](const VariantList& args) {
            seen->told = args.empty() ? nullptr : args[0].to_object();
            // The node has a parent only once it stands in a cell, so a null parent here proves
            // that it was told first.
            seen->in_cell_when_told = raw->parent() != nullptr;
            return Variant();
        });
        return node;
    });
    // The pea shooter dies and is gone before the next ladder comes, so its counter stays at 2
    // while the other three reach 3.
    plants[1]->die();
    driver.step_physics();
    log.clear();
    here.be_ladder();
    EXPECT_EQ(seen->told, &here);
    EXPECT_FALSE(seen->in_cell_when_told);
    ASSERT_TRUE(here.ladder.is_alive());
    EXPECT_EQ(here.ladder->parent(), &here);
    EXPECT_EQ(heard, (std::vector<int>{3, 2, 3, 3})) << "a dead plant announces nothing";
    // A second call on a laddered cell must neither build another ladder nor replace this one.
    Node* first = here.ladder.get();
    here.be_ladder();
    EXPECT_EQ(seen->built, 1) << "one ladder at a time";
    EXPECT_EQ(here.ladder.get(), first);
    EXPECT_EQ(log.error_count(), 0);
    // The game's ladder again, for the tests that follow in this program.
    SceneLibrary::singleton().register_scene(path, [] { return std::make_unique<Ladder>(); });
}

TEST_F(CellBlows, ALadderGoesOnTheShellElseOnANormPlantThatTakesIt) {
    struct Case {
        const char* name;
        // norm_takes_ladder matters only when norm is true; it is copied to the wall-nut's
        // can_ladder.
        bool shell, norm, norm_takes_ladder;
        int expected;  // 0 none, 1 the shell, 2 the Norm plant
    };
    const Case cases[] = {
        {"shell and plant", true, true, true, 1},        {"shell alone", true, false, false, 1},
        {"a plant that takes it", false, true, true, 2}, {"a plant that does not", false, true, false, 0},
        {"an empty cell", false, false, false, 0},
    };
    make_lawn({"GGGGG"});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        TestPlant* shell = c.shell ? plant(0, int(i), P::P031Pumpkin) : nullptr;
        TestPlant* norm = c.norm ? plant(0, int(i), P::P004WallNut) : nullptr;
        if (norm)
            norm->can_ladder = c.norm_takes_ladder;
        // Stays null for the last two cases: a Norm plant that refuses ladders is passed over just
        // like an empty slot.
        LawnPlant* expected = c.expected == 1 ? shell : c.expected == 2 ? norm : nullptr;
        EXPECT_EQ(cell(0, int(i)).get_plant_ladder(), expected);
        // Only the first case gets here. With the shell dead and gone, the same cell must offer
        // the Norm plant instead.
        if (shell && norm && c.norm_takes_ladder) {
            shell->die();
            driver.step_physics();
            EXPECT_EQ(cell(0, int(i)).get_plant_ladder(), norm) << "the shell has gone";
        }
    }
}

}  // namespace
}  // namespace lk::game::test

// Vases: their layout by weights and by counts, a vase broken by a click at its cell's screen point, the
// plantern's light on the vases around it and the bob of a vase in the pool.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/main_game_item/scary_pot/scary_pot.h"
#include "game/manager/card_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "minigames/mini_game_fixture.h"

namespace lk::game::test {
namespace {

using Look = ScaryPot::E_PotType;

// A tally of the vases on the lawn. Looks are counted for every vase, but contents only for those
// whose content was settled by the layout.
struct Laid {
    std::map<Look, int> looks;
    int fixed = 0;
    std::map<int, int> plants;   // fixed plant kind → vases
    std::map<int, int> zombies;  // fixed zombie kind → vases
    int total = 0;
    int outside = 0;  // vases outside the vase columns
};

class ScaryPotTest : public MiniGameTest {
  protected:
    // Walks all the cells and counts what stands there, independently of the layout's own
    // `curr_pot_num`, so that the tests can compare the two.
    Laid laid(MainGameManager& battle, int first_column) {
        Laid seen;
        for (const std::vector<PlantCell*>& row : battle.plant_cell_manager()->all_plant_cells()) {
            for (const PlantCell* cell : row) {
                // The cast gives null for an empty cell as well as for a pot of another class, and
                // both are passed over.
                auto* pot = dynamic_cast<ScaryPot*>(cell->pot.get());
                if (!pot)
                    continue;
                ++seen.total;
                // The comparison adds 1 when true: with a first column of 4, a vase in column 3
                // counts. Only the left side is tested, as the ranges used with this tally end at
                // the lawn's right edge.
                seen.outside += cell->row_col[1] < first_column;
                ++seen.looks[pot->pot_type()];
                // A vase that is not fixed has yet to settle its content, so its current kind
                // would say nothing about the layout.
                if (!pot->is_fixed_res())
                    continue;
                ++seen.fixed;
                // A fixed vase holds either a plant or a zombie, so a null plant kind means that
                // the zombie kind is the one to count.
                if (pot->curr_plant_type() != PlantType::Null)
                    ++seen.plants[int(pot->curr_plant_type())];
                else
                    ++seen.zombies[int(pot->curr_zombie_type())];
            }
        }
        return seen;
    }
    // Null when the cell has no vase. The raw pointer is only good until the vase breaks.
    static ScaryPot* pot_at(MainGameManager& battle, int row, int column) {
        return dynamic_cast<ScaryPot*>(battle.plant_cell_manager()->cell_at(row, column)->pot.get());
    }
    // Weights are given in the order any-content, plant, zombie. The column range leaves out its
    // end: [4, 9] means columns 4 to 8, which with five rows makes 25 vases.
    static std::string weight_level(const std::string& weights, double fixed,
                                    const std::string& range = "[4, 9]") {
        // The candidates are plant kinds 1 and 4 and zombie kind 1; the checks on drawn contents
        // rely on exactly these.
        return R"({"type": "ResourceLevelData", "is_pot_mode": true, "pot_mode": 1, "monster_mode": 0,
            "look_show_zombie": false, "can_choosed_card": false, "is_day_sun": false,
            "candidate_plant_pot": {"1": 3, "4": 1}, "candidate_zombie_pot": {"1": 1},
            "pot_col_range": )" +
               range + R"(, "weight_pot_type": )" + weights + R"(, "weight_res_fiexd": )" +
               std::to_string(fixed) + "}";
    }
};

TEST_F(ScaryPotTest, TheWeightLayoutFillsTheVaseColumnsWithLooksAndContentsByWeight) {
    struct Case {
        const char* name;
        std::string weights;
        // The share of vases whose content is settled at layout: 1.0 settles all of them, 0.0
        // none.
        double fixed;
        int random_looks, plant_looks, zombie_looks;  // -1: some, not counted
        bool all_fixed, none_fixed;
    };
    // Weights count only relative to each other, so [0, 5, 0] and [0, 0, 3] both leave a single
    // look possible. Only the mixed row depends on the draw.
    const Case cases[] = {
        {"any-content looks only, all fixed", "[1, 0, 0]", 1.0, 25, 0, 0, true, false},
        {"plant looks only, none fixed", "[0, 5, 0]", 0.0, 0, 25, 0, false, true},
        {"zombie looks only, all fixed", "[0, 0, 3]", 1.0, 0, 0, 25, true, false},
        {"mixed looks", "[6, 2, 2]", 0.6, -1, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded inside the loop, so that a case draws the same vases whatever ran before it. The
        // mixed case needs this: by chance one look could be absent from 25 vases.
        RandomSource::global().set_seed(38);
        MainGameManager& battle = play(weight_level(c.weights, c.fixed), 1.0);
        Laid seen = laid(battle, 4);
        EXPECT_EQ(seen.total, 25) << "five columns of five rows";
        EXPECT_EQ(seen.outside, 0);
        EXPECT_EQ(battle.plant_cell_manager()->scary_pot_layout().curr_pot_num(), 25);
        const std::pair<Look, int> looks[] = {
            {Look::Random, c.random_looks}, {Look::Plant, c.plant_looks}, {Look::Zombie, c.zombie_looks}};
        for (const auto& [look, count] : looks) {
            if (count >= 0) {
                // `operator[]` yields 0 for a look that no vase has, which the zero counts need;
                // `at` would throw there. That is why `seen` is not const in this test.
                EXPECT_EQ(seen.looks[look], count) << int(look);
            } else {
                EXPECT_GT(seen.looks[look], 0) << int(look);
            }
        }
        if (c.all_fixed) {
            EXPECT_EQ(seen.fixed, 25);
        }
        if (c.none_fixed) {
            EXPECT_EQ(seen.fixed, 0);
        }
        // With no fixed vase both maps are empty and these loops check nothing; the cases with
        // fixed contents give them their entries.
        for (const auto& [kind, count] : seen.plants)
            EXPECT_TRUE(kind == 1 || kind == 4) << "a candidate plant, not " << kind;
        for (const auto& [kind, count] : seen.zombies)
            EXPECT_EQ(kind, 1) << "the candidate zombie";
        if (c.zombie_looks == 25) {
            EXPECT_EQ(seen.zombies[1], 25) << "a zombie look holds a zombie";
        }
        // Frees this case's battle before the next round plays a new one.
        tree.current_scene()->free_now();
    }
}

TEST_F(ScaryPotTest, AColumnRangeBeyondTheLawnIsCutAndOneOfNoWidthLaysNoVase) {
    // The lawn's columns are 0 to 8. The end 12 is cut to 9 and the start is already 9, so the
    // width is 9 - 9 = 0.
    MainGameManager& battle = play(weight_level("[6, 2, 2]", 1.0, "[9, 12]"), 1.0);
    EXPECT_EQ(laid(battle, 0).total, 0);
    EXPECT_EQ(battle.plant_cell_manager()->scary_pot_layout().curr_pot_num(), 0);
    const std::array<int, 2> cut{9, 9};
    EXPECT_EQ(battle.game_para->pot_col_range, cut) << "the record keeps the cut range";
}

TEST_F(ScaryPotTest, TheCountLayoutLaysTheFixedContentsAndFillsTheRestWithUndrawnVases) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "is_pot_mode": true, "pot_mode": 2,
        "monster_mode": 0, "look_show_zombie": false, "can_choosed_card": false, "is_day_sun": false,
        "pot_col_range": [6, 9], "plant_pot": {"4": 3}, "zombie_pot": {"1": 2}, "random_pot_plant": {"1": 1},
        "random_pot_num_on_fixed_mode": [0, 2, 0]})",
                                   1.0);
    // The 15 cells split into 3 + 2 + 1 = 6 fixed vases, 2 undrawn plant vases from the middle
    // entry of [0, 2, 0], and 15 - 6 - 2 = 7 undrawn any-look vases that fill the rest.
    const Laid seen = laid(battle, 6);
    EXPECT_EQ(seen.total, 15) << "every cell of three columns";
    EXPECT_EQ(seen.outside, 0);
    // Kind 1 comes from `random_pot_plant`: its content is fixed although its look does not give
    // it away, so it counts among the plants here and among the random looks below.
    EXPECT_EQ(seen.plants, (std::map<int, int>{{1, 1}, {4, 3}}));
    EXPECT_EQ(seen.zombies, (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(seen.fixed, 6);
    EXPECT_EQ(seen.looks.at(Look::Zombie), 2);
    EXPECT_EQ(seen.looks.at(Look::Plant), 3 + 2) << "the fixed plant vases and the two undrawn plant vases";
    EXPECT_EQ(seen.looks.at(Look::Random), 1 + 7) << "the fixed any-look vase and the filling";
}

TEST_F(ScaryPotTest, AVaseClickedWithAnEmptyHandBreaksAndLetsItsContentOut) {
    struct Case {
        const char* name;
        // A piece of JSON, one key with its value, that is spliced in as the last entry of the
        // level record.
        const char* contents;
        bool plant;
    };
    const Case cases[] = {{"a plant vase leaves its card", R"("plant_pot": {"4": 1})", true},
                          {"a zombie vase lets its zombie walk", R"("zombie_pot": {"1": 1})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainGameManager& battle = play(std::string(R"({"type": "ResourceLevelData", "is_pot_mode": true,
            "pot_mode": 2, "monster_mode": 0, "look_show_zombie": false, "can_choosed_card": false,
            "is_day_sun": false, "pot_col_range": [8, 9], )") +
                                           c.contents + "}",
                                       1.0);
        // Column 8 alone holds vases, five in all, and just one has fixed content. Its row is up
        // to the layout, so it has to be searched for.
        PlantCell* cell = nullptr;
        for (const std::vector<PlantCell*>& row : battle.plant_cell_manager()->all_plant_cells()) {
            auto* pot = dynamic_cast<ScaryPot*>(row[8]->pot.get());
            if (pot && pot->is_fixed_res())
                cell = row[8];
        }
        ASSERT_NE(cell, nullptr);
        // The trophy counter belongs to the fixture and lives through both cases, so it is
        // compared with its value before the click and not with 0.
        const int trophies_before = trophies;
        click_at(middle(*cell));
        EXPECT_FALSE(cell->pot) << "the vase broke";
        // Five vases were laid and one broke: 5 - 1 = 4.
        EXPECT_EQ(battle.plant_cell_manager()->scary_pot_layout().curr_pot_num(), 4);
        const std::vector<WeakRef<Node>>& cards = battle.card_manager()->curr_temp_cards();
        if (c.plant) {
            ASSERT_EQ(cards.size(), 1u);
            auto* card = dynamic_cast<HeldCard*>(cards[0].get());
            ASSERT_NE(card, nullptr);
            // The key "4" in the level record is the number of this plant kind.
            EXPECT_EQ(card->card_plant_type(), PlantType::P004WallNut);
            EXPECT_EQ(battle.zombie_manager()->curr_zombie_num(), 0);
        } else {
            EXPECT_TRUE(cards.empty());
            ASSERT_EQ(battle.zombie_manager()->curr_zombie_num(), 1);
            const Zombie000Base* zombie = battle.zombie_manager()->all_zombies_1d().front().get();
            EXPECT_EQ(zombie->lane, cell->row_col[0]);
            // The cell's position is its left edge, so half its width is added: the zombie comes
            // out in the middle of the cell.
            EXPECT_NEAR(zombie->global_position().x, cell->global_position().x + cell->size().x / 2.0, 1.0);
        }
        EXPECT_EQ(trophies, trophies_before) << "four vases still stand";
        tree.current_scene()->free_now();
    }
}

TEST_F(ScaryPotTest, TheLastVaseOpenedWithNoZombieLeftGivesTheTrophy) {
    // Five plant vases fill the five cells of column 8, so no undrawn vase can let out a zombie
    // and hold back the trophy.
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "is_pot_mode": true, "pot_mode": 2,
        "monster_mode": 0, "look_show_zombie": false, "can_choosed_card": false, "is_day_sun": false,
        "pot_col_range": [8, 9], "plant_pot": {"4": 5}})",
                                   1.0);
    for (int row = 0; row < 5; ++row) {
        // Checked before every click, the last time with one vase still standing, so a trophy
        // given too early is noticed.
        EXPECT_EQ(trophies, 0);
        click_at(middle(*battle.plant_cell_manager()->cell_at(row, 8)));
    }
    EXPECT_EQ(battle.plant_cell_manager()->scary_pot_layout().curr_pot_num(), 0);
    EXPECT_EQ(trophies, 1);
}

// A vase level whose bank holds the plantern, with vases in columns 4 and 5; the layout's own contents.
class PlanternPotTest : public ScaryPotTest {
  protected:
    // `contents` is appended right after the column range, so it must be empty or begin with a
    // comma. Card 26 is the only one chosen in advance, which makes it the bank's first card.
    MainGameManager& play_with_plantern(const std::string& contents) {
        return play(std::string(R"({"type": "ResourceLevelData", "is_pot_mode": true, "pot_mode": 2,
            "monster_mode": 0, "look_show_zombie": false, "can_choosed_card": false, "is_day_sun": false,
            "start_sun": 500, "pre_choosed_card_list_plant": [26], "pot_col_range": [4, 6])") +
                        contents + "}",
                    8.0);
    }
    // Plays the bank's first card onto the cell by clicks at their screen points.
    LawnPlant* plant_from_card(MainGameManager& battle, int row, int column) {
        // Returns whatever stands in the cell's normal place after the clicks, so a null result
        // tells the caller that planting failed.
        auto* bank = dynamic_cast<CardSlotNorm*>(battle.card_manager()->card_slot_norm());
        EXPECT_NE(bank, nullptr);
        // EXPECT only records the failure and goes on, and ASSERT cannot be used in a function
        // that returns a value, so the null bank needs its own way out.
        if (!bank)
            return nullptr;
        // The order matters: the first click takes the card into the hand, the second sets it down
        // on the cell.
        click_at(middle(*bank->card_slot_battle().curr_cards().at(0)));
        PlantCell& cell = *battle.plant_cell_manager()->cell_at(row, column);
        click_at(middle(cell));
        return cell.plant_in(PlacePlantInCell::Norm);
    }
    // The cells around (2, 3) that the plantern reaches, and the other vases.
    static bool lit_by_plantern_at_2_3(int row, int column) { return column == 4 && row >= 1 && row <= 3; }
    // True only if the vase's flag, its visible preview and its hidden front all agree. The
    // preview is tested for null before its visibility is read.
    static bool shows_content(const ScaryPot& pot) {
        const auto* front = dynamic_cast<const CanvasItem*>(pot.get_node("ScaryPotFront"));
        return pot.is_can_loot_pot() && pot.character_static() && pot.character_static()->visible() &&
               front && !front->visible();
    }
};

TEST_F(PlanternPotTest, APlanternPlantedByClicksLightsTheVasesAroundItUntilItIsDugUp) {
    // Ten plant vases fill both columns (2 x 5), so every vase has a settled content to show.
    MainGameManager& battle = play_with_plantern(R"(, "plant_pot": {"4": 10})");
    ASSERT_NE(plant_from_card(battle, 2, 3), nullptr) << "the plantern stands beside the vases";
    run_for(0.1);
    for (int row = 0; row < 5; ++row) {
        for (int column = 4; column < 6; ++column) {
            SCOPED_TRACE(testing::Message() << "vase at (" << row << ", " << column << ")");
            const ScaryPot* pot = pot_at(battle, row, column);
            ASSERT_NE(pot, nullptr);
            // Light reaches one cell in each direction: the vase at (2, 4) is lit, while (0, 4) is
            // two rows away and (2, 5) two columns away, so both stay dark.
            EXPECT_EQ(shows_content(*pot), lit_by_plantern_at_2_3(row, column));
            // A lit vase lists the plant that lights it, and with a single plantern that is one
            // entry.
            EXPECT_EQ(pot->all_plant_influence_look_pot().size(),
                      lit_by_plantern_at_2_3(row, column) ? 1u : 0u);
        }
    }
    // The shovel (the S key) digs the plantern up: its light goes with it.
    press_key(SDLK_s);
    // The key has put the shovel in the hand, so this click on the plantern's own cell digs
    // instead of picking anything up.
    click_at(middle(*battle.plant_cell_manager()->cell_at(2, 3)));
    run_for(0.1);
    EXPECT_EQ(battle.plant_cell_manager()->cell_at(2, 3)->plant_in(PlacePlantInCell::Norm), nullptr);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const ScaryPot& pot = *pot_at(battle, row, 4);
        EXPECT_FALSE(shows_content(pot)) << "the vase shows its front again";
        EXPECT_TRUE(pot.all_plant_influence_look_pot().empty());
    }
}

TEST_F(PlanternPotTest, AnUndrawnVaseUnderAPlanternCyclesItsPreviewAndReleasesTheKindShown) {
    // The seed makes the run of previews repeatable, including whether a plant or a zombie is
    // shown at the end.
    RandomSource::global().set_seed(26);
    MainGameManager& battle = play_with_plantern("");
    ScaryPot* pot = pot_at(battle, 2, 4);
    ASSERT_NE(pot, nullptr);
    ASSERT_FALSE(pot->is_fixed_res()) << "no counts: every vase draws its content";
    ASSERT_NE(plant_from_card(battle, 2, 3), nullptr);
    ASSERT_TRUE(shows_content(*pot));
    // About three kinds a second: in 3 s the shown kind changes.
    std::set<std::pair<int, int>> shown;
    // Thirty steps of 0.1 s cover the 3 s; sampling between them sees kinds that a single look at
    // the end would miss.
    for (int step = 0; step < 30; ++step) {
        run_for(0.1);
        // One half of the pair is null at a time, so each distinct pair stands for one distinct
        // content.
        shown.insert({int(pot->curr_plant_type()), int(pot->curr_zombie_type())});
        // Comparing two booleans with `!=` is an exclusive or: it fails when both kinds are set
        // and also when neither is.
        EXPECT_TRUE((pot->curr_plant_type() == PlantType::Null) !=
                    (pot->curr_zombie_type() == ZombieType::Null))
            << "one content at a time";
    }
    EXPECT_GT(shown.size(), 1u);
    // Read directly before the click, because the preview goes on changing with time and the kind
    // shown at the break is the one that must come out.
    const PlantType plant = pot->curr_plant_type();
    const ZombieType zombie = pot->curr_zombie_type();
    const PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 4);
    click_at(middle(cell));
    EXPECT_FALSE(cell.pot) << "the vase broke";
    const std::vector<WeakRef<Node>>& cards = battle.card_manager()->curr_temp_cards();
    // Either kind may be showing, so both outcomes are handled: a plant leaves a card of its kind,
    // a zombie appears on the lawn.
    if (plant != PlantType::Null) {
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(dynamic_cast<HeldCard*>(cards[0].get())->card_plant_type(), plant);
    } else {
        ASSERT_EQ(battle.zombie_manager()->curr_zombie_num(), 1);
        EXPECT_EQ(battle.zombie_manager()->all_zombies_1d().front()->zombie_type, zombie);
    }
}

TEST_F(ScaryPotTest, AVaseInThePoolBobsOnTheGameClockAndOneOnLandStandsStill) {
    // This lawn has six rows, so six vases fill column 8 from row 0 to row 5.
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "is_pot_mode": true, "pot_mode": 2,
        "monster_mode": 0, "look_show_zombie": false, "can_choosed_card": false, "is_day_sun": false,
        "game_sences": 1, "game_BG": 2, "pot_col_range": [8, 9], "plant_pot": {"4": 6}})",
                                   1.0);
    struct Row {
        int row;
        bool water;
    };
    // Rows 2 and 3 are the pool; rows 0 and 5 lie on land at the two edges.
    const Row rows[] = {{0, false}, {2, true}, {3, true}, {5, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        ScaryPot* pot = pot_at(battle, r.row, 8);
        ASSERT_NE(pot, nullptr);
        EXPECT_EQ(pot->is_in_water(), r.water);
        // Only a vase in water has the player. The ASSERT stops the test on a mismatch, so that
        // the dereference further down never meets null.
        ASSERT_EQ(pot->water_animation() != nullptr, r.water);
        auto* front = static_cast<Node2D*>(pot->get_node("ScaryPotFront"));
        if (!r.water) {
            const Vector2 rest = front->position();
            run_for(0.5);
            EXPECT_EQ(front->position(), rest) << "a vase on land stands still";
            continue;
        }
        const AnimationPlayer& bob = *pot->water_animation();
        EXPECT_EQ(bob.current_animation(), "water_animation");
        // The speed may equal the lower bound but not the upper one, hence GE here and LT below.
        EXPECT_GE(bob.speed_scale(), ScaryPot::kBobSpeedMin);
        EXPECT_LT(bob.speed_scale(), ScaryPot::kBobSpeedMax);
        // Sampled through one whole bob: it rises by its height and comes back; nothing moves while the
        // game is paused.
        double top = front->position().y;
        double bottom = top;
        // The player's speed scale shortens the bob: at a scale of 2 it would take half of
        // `kBobSeconds`.
        const double period = ScaryPot::kBobSeconds / bob.speed_scale();
        // Samples cover at least one full period, overrunning it by less than one step, so both
        // extremes are passed wherever in the bob the sampling starts.
        for (double t = 0.0; t < period; t += 0.05) {
            run_for(0.05);
            top = std::min(top, front->position().y);
            bottom = std::max(bottom, front->position().y);
        }
        // Samples 0.05 s apart can fall just beside the highest and lowest points, which the
        // tolerance of 0.3 allows for.
        EXPECT_NEAR(bottom - top, ScaryPot::kBobHeight, 0.3);
        tree.set_paused(true);
        const Vector2 held = front->position();
        run_for(0.5);
        EXPECT_EQ(front->position(), held);
        // The same battle serves the remaining rows, and a tree left paused would keep the next
        // vase from bobbing.
        tree.set_paused(false);
    }
}

}  // namespace
}  // namespace lk::game::test

/*
 * Checks what the heavy zombies' blows do to plants, zombies and the lawn, and which sounds they
 * make. A test aims the detector by reporting a target, calls anim_start, which remembers that
 * target, and then attack_once, which strikes it; the ice machine alone acts on the report itself.
 * The fixture collects the results: plant deaths in the order they happen, changes of the attack
 * decision, and sounds read from the null audio backend after a movable mark. Tests that loop over
 * cases must clean up between them, because deaths, sounds and nodes are shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "battle/lawn_fixture.h"
#include "battle/smashing_zombie.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/scene/scene_library.h"
#include "game/character/components/attack_component_zombie_army.h"
#include "game/character/components/attack_component_zombie_gargantuar.h"
#include "game/character/components/attack_component_zombie_glissor.h"
#include "game/character/components/attack_component_zombie_gourmet.h"
#include "game/character/components/hp_component.h"
#include "game/core/random_source.h"
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"
#include "support/test_plant.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Z = ZombieType;
using Slot = PlacePlantInCell;
using RowCol = std::array<int, 2>;

// A 3 x 3 lawn whose cells know their grid, with a plant in every cell that writes down where it died,
// and the sounds that started.
class Smash : public LawnTest {
  public:
    void SetUp() override {
        // The recording backend is in place before the base SetUp builds anything, so no sound
        // goes elsewhere.
        null = &AudioServer::singleton().use_null_backend();
        LawnTest::SetUp();
        // A fixed seed makes whatever is drawn at random from the global source repeat from run to
        // run.
        RandomSource::global().set_seed(11);
        make_lawn({"GGG", "GGG", "GGG"});  // the lawn gives every cell its grid
    }

    void fill_lawn() {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                plant_at(r, c);
        }
    }
    // The zombie and every plant and crater gone, and the sound window past, for the next case.
    void clear_lawn() {
        zombie->queue_free();
        for (const auto& row : lawn->all_plant_cells()) {
            // Clearing the plants does not remove a crater, so that is taken away separately and
            // only where there is one.
            for (PlantCell* c : row) {
                c->clear_data_plant_cell();
                if (c->is_crater)
                    c->delete_crater_update_plant_cell_data();
            }
        }
        // Stepping past the sound window keeps a sound of the last case from suppressing the same
        // sound in the next; the steps also let queued nodes go.
        driver.step_physics(SoundManager::kWindowTicks);
        // The mark and the death list are reset last, so that sounds and deaths caused by the
        // clearing itself do not leak into the next case.
        heard_from = null->starts().size();
        deaths.clear();
    }
    PlantCharacter* plant_at(int r, int c, P kind = P::P001PeaShooterSingle) {
        PlantCharacter* made = PlantCharacter::put(cell(r, c), kind);
        // The cell is captured by value, as the plant may be gone from it by the time the record
        // is read.
        made->signal_character_death().connect([this, r, c] { deaths.push_back({r, c}); });
        return made;
    }
    template <class A>
    A* zombie_with(Z kind, int max_hp = 3000) {
        auto built = make_smash_zombie(kind, max_hp);
        // The attack component and its detector are attached before the zombie enters the tree.
        // After that the root owns the zombie, and the fixture keeps only a raw pointer to the
        // latest one, which is what clear_lawn frees.
        A* attack = add_smash<A>(*built);
        zombie = root()->add_child(std::move(built));
        // Connected before a target is reported, so decisions holds the changes from the first
        // report on.
        attack->signal_change_is_attack.connect([this](bool v) { decisions.push_back(v); });
        return attack;
    }
    Zombie000Base* other_zombie(int max_hp = 3000) {
        return root()->add_child(make_smash_zombie(Z::Z001Norm, max_hp));
    }
    static AimedDetector& detector(AttackComponentBase& attack) {
        // The unchecked cast holds only for components made through add_smash, which puts an
        // AimedDetector into them.
        return *static_cast<AimedDetector*>(attack.detect_component());
    }
    // The stems of the sound files started since heard_from, without their number ("chomp2" is
    // "chomp").
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        const auto& starts = null->starts();
        for (size_t i = heard_from; i < starts.size(); ++i) {
            std::string stem = starts[i].path.stem().string();
            // The cast to unsigned char is needed because isdigit is undefined for negative char
            // values, which non-ASCII names could give. A name made of digits alone ends up empty.
            while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
                stem.pop_back();
            names.push_back(stem);
        }
        return names;
    }
    static int hp(const Character000Base* c) { return c->hp_component()->curr_hp(); }

    NullAudioBackend* null = nullptr;
    size_t heard_from = 0;
    Zombie000Base* zombie = nullptr;
    std::vector<RowCol> deaths;
    std::vector<bool> decisions;
};

// Which plants a smash on a plant takes, in the order they go, and where it leaves a crater.
TEST_F(Smash, ASmashFlattensTheStruckCellAndTheArmyItsNeighbours) {
    struct Case {
        const char* name;
        bool army;
        RowCol struck;
        P target;
        std::vector<RowCol> flattened;
        bool crater;
    };
    // The struck cell goes first, then its neighbours in a fixed order: right, down, left, up,
    // up-left, up-right, down-right, down-left. Cells off the lawn drop out without changing that
    // order, so from the corner {0, 0} only right {0, 1}, down {1, 0} and down-right {1, 1}
    // remain. On a potato mine the army flattens just the mine and leaves no crater.
    const std::vector<Case> cases = {
        {"a gargantuar", false, {1, 1}, P::P001PeaShooterSingle, {{1, 1}}, false},
        {"the army in the middle",
         true,
         {1, 1},
         P::P001PeaShooterSingle,
         {{1, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}},
         true},
        {"the army in a corner",
         true,
         {0, 0},
         P::P001PeaShooterSingle,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
         true},
        {"the army on the far edge",
         true,
         {2, 2},
         P::P001PeaShooterSingle,
         {{2, 2}, {2, 1}, {1, 2}, {1, 1}},
         true},
        {"the army on a potato mine", true, {0, 0}, P::P005PotatoMine, {{0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col) {
                // The struck cell is left free here, because the target put there next may be of
                // another kind.
                if (RowCol{r, col} != c.struck)
                    plant_at(r, col);
            }
        }
        PlantCharacter* target = plant_at(c.struck[0], c.struck[1], c.target);
        deaths.clear();
        // The army's component converts to the gargantuar's, so one pointer can drive both through
        // the same swing and impact.
        AttackComponentZombieGargantuar* attack =
            c.army ? zombie_with<AttackComponentZombieArmy>(Z::Z035ArmyGargantuar)
                   : zombie_with<AttackComponentZombieGargantuar>(Z::Z024Gargantuar);
        // The report has to come before anim_start, as the swing remembers the target known at
        // that moment.
        detector(*attack).report(target);
        attack->anim_start();
        attack->attack_once();
        EXPECT_EQ(deaths, c.flattened);
        PlantCell& struck = cell(c.struck[0], c.struck[1]);
        EXPECT_EQ(struck.is_crater, c.crater);
        if (c.crater) {
            auto* hole = dynamic_cast<DoomShroomCrater*>(struck.crater.get());
            ASSERT_NE(hole, nullptr);
            // The crater left by the army starts with 10 s in its stage.
            EXPECT_DOUBLE_EQ(hole->stage_time_left(), 10.0);
        }
        // However many cells the smash flattens, only the struck one may get a crater.
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col) {
                if (RowCol{r, col} != c.struck) {
                    EXPECT_FALSE(cell(r, col).is_crater) << r << "," << col;
                }
            }
        }
        // The groan belongs to the swing and the thump to the impact. The list is compared whole,
        // so nine plants dying at once must still give a single thump.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"lowgroan", "gargantuar_thump"}));

        clear_lawn();
    }
}

TEST_F(Smash, NeighboursOutOfReachAreSpared) {
    fill_lawn();
    PlantCharacter* jumping = static_cast<PlantCharacter*>(cell(0, 1).plant_in(Slot::Norm));
    // With its hurt box off the plant still stands in its cell but cannot be hit, so eight of the
    // nine plants die.
    jumping->hurt_box_off();
    auto* attack = zombie_with<AttackComponentZombieArmy>(Z::Z035ArmyGargantuar);
    detector(*attack).report(static_cast<PlantCharacter*>(cell(1, 1).plant_in(Slot::Norm)));
    attack->anim_start();
    attack->attack_once();
    EXPECT_FALSE(jumping->is_death);
    EXPECT_EQ(deaths.size(), 8u);
}

// A zombie struck by a smash or a swallow (one of the pair is hypnotised) takes 1800 piercing.
TEST_F(Smash, ZombieTargetsTakeTheBlowUnlessTheGourmetIsHypnotised) {
    struct Case {
        const char* name;
        bool gourmet;
        bool hypnotised_striker;
        int lost;
        std::string sound;
    };
    // The victim starts with 3000 hit points, so a blow of 1800 leaves 1200 and it survives to be
    // measured. Only the hypnotised gourmet does no damage, though its bite is heard.
    const Case cases[] = {
        {"gargantuar", false, false, 1800, "gargantuar_thump"},
        {"hypnotised gargantuar", false, true, 1800, "gargantuar_thump"},
        {"gourmet", true, false, 1800, "chomp"},
        {"hypnotised gourmet", true, true, 0, "chomp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie000Base* victim = other_zombie(3000);
        AttackComponentBase* attack =
            c.gourmet
                ? static_cast<AttackComponentBase*>(zombie_with<AttackComponentZombieGourmet>(Z::Z030Gourmet))
                : zombie_with<AttackComponentZombieGargantuar>(Z::Z024Gargantuar);
        // zombie is the striker that zombie_with has just made. It is hypnotised before the target
        // is reported, so the whole swing happens in that state.
        if (c.hypnotised_striker)
            zombie->be_hypno();
        detector(*attack).report(victim);
        heard_from = null->starts().size();
        // The two kinds of component are reached here through a base pointer, so the cast finds
        // out which one is to be swung.
        if (auto* gourmet = dynamic_cast<AttackComponentZombieGourmet*>(attack)) {
            gourmet->anim_start();
            gourmet->attack_once();
        } else {
            auto* gargantuar = static_cast<AttackComponentZombieGargantuar*>(attack);
            gargantuar->anim_start();
            // The mark moves past the swing so that the groan is left out and only the impact's
            // sounds are examined.
            heard_from = null->starts().size();
            gargantuar->attack_once();
        }
        EXPECT_EQ(3000 - hp(victim), c.lost);
        const std::vector<std::string> heard = sounds();
        // Without damage the bite must be the only sound, so the list is compared whole. A blow
        // that lands may add sounds of the struck zombie, so there the expected one is only
        // searched for.
        if (c.lost == 0)
            EXPECT_EQ(heard, std::vector<std::string>{c.sound}) << "only the bite is heard";
        else
            EXPECT_NE(std::find(heard.begin(), heard.end(), c.sound), heard.end());
        driver.step_physics(SoundManager::kWindowTicks);
        zombie->queue_free();
        victim->queue_free();
        // The extra step lets both queued zombies go before the next pair is made.
        driver.step_physics();
    }
}

TEST_F(Smash, TheGourmetSwallowsPlantsAndIsHypnotisedByCoriander) {
    struct Case {
        const char* name;
        P kind;
        bool swallowed;
        int lost;
        bool hypnotised;
    };
    const Case cases[] = {
        {"a pea shooter", P::P001PeaShooterSingle, true, 0, false},
        {"a coriander", P::P054Coriander, false, 60, true},
    };
    // Each meal gets a cell of its own, since the coriander survives and the plants are not
    // cleared between cases.
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantCharacter* meal = plant_at(0, column++, c.kind);
        const int before = hp(meal);
        auto* attack = zombie_with<AttackComponentZombieGourmet>(Z::Z030Gourmet);
        detector(*attack).report(meal);
        heard_from = null->starts().size();
        attack->anim_start();
        attack->attack_once();
        EXPECT_EQ(meal->is_death, c.swallowed);
        // Hit points are compared only for a plant that was not swallowed. The coriander loses 60
        // and the zombie that bit it turns.
        if (!c.swallowed) {
            EXPECT_EQ(before - hp(meal), c.lost);
        }
        EXPECT_EQ(zombie->is_hypno, c.hypnotised);
        const std::vector<std::string> heard = sounds();
        // Both plants give the big bite, unlike the plain chomp heard when the gourmet's target is
        // a zombie.
        EXPECT_NE(std::find(heard.begin(), heard.end(), "bigchomp"), heard.end());
        driver.step_physics(SoundManager::kWindowTicks);
        zombie->queue_free();
    }
}

// A swing remembers its target; if that target or the striker has died by the impact, nothing is hit
// and nothing is heard. A swing that sees no target keeps the one it remembered.
TEST_F(Smash, RememberedTargetsThatDiedStrikeNothing) {
    enum class Striker { Gargantuar, Army, Gourmet };
    enum class Death { None, Target, TargetFreed, Striker };
    struct Case {
        const char* name;
        Striker striker;
        Death death;
    };
    // The first five cases remove the target or the striker between swing and impact. The last
    // keeps both alive and only takes the target out of sight.
    const Case cases[] = {
        {"gargantuar, target died", Striker::Gargantuar, Death::Target},
        {"army, target freed", Striker::Army, Death::TargetFreed},
        {"army, striker died", Striker::Army, Death::Striker},
        {"gourmet, target died", Striker::Gourmet, Death::Target},
        {"gourmet, striker died", Striker::Gourmet, Death::Striker},
        {"army, target lost from sight", Striker::Army, Death::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_lawn();
        auto* target = static_cast<PlantCharacter*>(cell(1, 1).plant_in(Slot::Norm));
        AttackComponentBase* attack = nullptr;
        switch (c.striker) {
            case Striker::Gargantuar:
                attack = zombie_with<AttackComponentZombieGargantuar>(Z::Z024Gargantuar);
                break;
            case Striker::Army:
                attack = zombie_with<AttackComponentZombieArmy>(Z::Z035ArmyGargantuar);
                break;
            case Striker::Gourmet:
                attack = zombie_with<AttackComponentZombieGourmet>(Z::Z030Gourmet);
                break;
        }
        auto swing = [attack] {
            if (auto* gourmet = dynamic_cast<AttackComponentZombieGourmet*>(attack))
                gourmet->anim_start();
            else
                static_cast<AttackComponentZombieGargantuar*>(attack)->anim_start();
        };
        auto impact = [attack] {
            if (auto* gourmet = dynamic_cast<AttackComponentZombieGourmet*>(attack))
                gourmet->attack_once();
            else
                static_cast<AttackComponentZombieGargantuar*>(attack)->attack_once();
        };
        detector(*attack).report(target);
        swing();
        // Cleared after the swing, so the list holds just what happens between swing and impact.
        deaths.clear();
        switch (c.death) {
            case Death::None:
                // The second swing sees no target and must not overwrite the remembered one, so
                // the army still strikes the middle cell and all nine plants die.
                detector(*attack).report(nullptr);
                swing();
                break;
            case Death::Target:
                // Here the dead target's node still exists at the impact, so the strike has to
                // notice the death itself.
                target->be_attack_to_death(false);
                break;
            case Death::TargetFreed:
                target->be_attack_to_death(false);
                // The step lets the dead plant's node go, so the remembered target no longer
                // exists at the impact, not merely dead.
                driver.step_physics();
                break;
            case Death::Striker:
                zombie->be_attack_to_death(false);
                break;
        }
        // A target killed above is already in the list, so the impact is judged by whether it adds
        // anything to it.
        const std::vector<RowCol> before = deaths;
        // Sounds of the death itself lie before the mark and do not count against the silent
        // impact.
        heard_from = null->starts().size();
        impact();
        if (c.death == Death::None) {
            EXPECT_EQ(deaths.size(), 9u) << "the remembered target is struck";
        } else {
            EXPECT_EQ(deaths, before);
            EXPECT_TRUE(sounds().empty());
            EXPECT_FALSE(cell(1, 1).is_crater);
        }
        // Most of the plants outlive a blow that strikes nothing, so they have to be cleared
        // before fill_lawn runs again.
        clear_lawn();
    }
}

// The ice machine crushes each target the moment it is reported and never announces an attack, so it
// never stops.
TEST_F(Smash, TheIceMachineCrushesOnSightWithoutStopping) {
    // No swing or impact is called in this test; the report alone has to do the crushing.
    auto* attack = zombie_with<AttackComponentZombieGlissor>(Z::Z013Glissor);
    PlantCharacter* first = plant_at(1, 2);
    PlantCharacter* second = plant_at(1, 1);
    PlantCharacter* squash = plant_at(1, 0, P::P018Squash);
    detector(*attack).report(first);
    EXPECT_TRUE(first->is_death);
    // The next plant in the lane is untouched until it is reported itself, so one report crushes
    // one target.
    EXPECT_FALSE(second->is_death);
    detector(*attack).report(second);
    EXPECT_TRUE(second->is_death);
    detector(*attack).report(squash);
    EXPECT_FALSE(squash->is_death) << "a squash is never flattened";
    // Losing the target and clearing the Anim factor are both occasions on which an attack
    // decision could be announced; the list filled by the connection in zombie_with has to stay
    // empty through them as well.
    detector(*attack).report(nullptr);
    attack->update_is_attack_factors(false, AttackComponentBase::E_IsAttackFactors::Anim);
    EXPECT_TRUE(decisions.empty());
}

}  // namespace
}  // namespace lk::game::test

/*
 * Checks the behaviour that plants have in common: being bitten, dying, being dug up or carried
 * off, sleeping, fasting, saving and loading, changing terrain and being highlighted. Each test
 * starts a battle, puts plants on the lawn through the fixture or builds one by hand, calls the
 * plant directly, and reads back hit points, signals, sounds or the cell. Tests that expect an
 * empty cell run one step first. Where cases need separate battles, main_game is freed and cleared
 * after each.
 */
#include <gtest/gtest.h>

#include "game/character/body_character.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/plant/plant_000_down_base.h"
#include "game/character/plant/plant_051_mango.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Reason = ComponentNormBase::E_IsEnableFactor;

class PlantBaseTest : public PlantTest {};

TEST_F(PlantBaseTest, ABiteCountsOnlyFromAnAttackingZombieAndNeverOnASquash) {
    battle();
    struct Case {
        const char* name;
        P kind;
        bool attacking;
        int hp_after;
    };
    const Case cases[] = {
        {"an attacking zombie bites", P::P001PeaShooterSingle, true, 300 - 40},
        {"a walking zombie's tick does nothing", P::P001PeaShooterSingle, false, 300},
        {"a squash never loses to bites", P::P018Squash, true, 300},
    };
    int column = 0;
    for (const Case& c : cases) {
        // The cases share one battle, so each takes the next column of lane 1 and finds its cell
        // empty.
        Plant000Base* plant = base_plant(cell(1, column++), c.kind);
        // Both the maximum and the current value are set, so the expected numbers do not depend on
        // the kind's own hit points: a bite of 40 leaves 260.
        plant->hp_component()->max_hp = 300;
        plant->hp_component()->set_curr_hp(300);
        Zombie000Base* biter = zombie(1, 600);
        // The attack state is set by hand, so the case does not wait for the zombie to walk up to
        // the plant.
        biter->is_attack = c.attacking;
        plant->be_zombie_eat(40, biter);
        EXPECT_EQ(plant->hp_component()->curr_hp(), c.hp_after) << c.name;
    }
}

TEST_F(PlantBaseTest, DeathRunsOnceHoweverOftenItIsAskedFor) {
    battle();
    listen();
    Plant000Base* plant = base_plant(cell(2, 2), P::P001PeaShooterSingle);
    int deaths = 0;
    int freed_in_cell = 0;
    plant->Character000Base::signal_character_death.connect(main_game, [&] { ++deaths; });
    cell(2, 2).signal_plant_free.connect(main_game, [&](PlantCell*, PlantType) { ++freed_in_cell; });
    // What a crater does to the plant that made it: the death asks for a disappearance within itself.
    plant->Character000Base::signal_character_death.connect(plant,
                                                            [plant] { plant->character_death_disappear(); });
    // The first call starts the death, the handler above asks again in the middle of it, and two
    // more requests follow. No step runs in between, so the plant object has to outlive its own
    // death until the next step.
    plant->be_attack_to_death();
    plant->character_death();
    plant->character_death_disappear();
    steps(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(freed_in_cell, 1);
    EXPECT_EQ(cell(2, 2).plant_in(PlacePlantInCell::Norm), nullptr);
    EXPECT_EQ(played("SFX"), std::vector<std::string>{"gulp"}) << "gulp once, for the hit points gone";
}

TEST_F(PlantBaseTest, RemovalGulpsAndTheShovelDoesNotAndSilencesTheDeathWords) {
    battle();
    listen();
    struct Case {
        const char* name;
        bool shovel;
        bool gulps;
    };
    for (const Case& c :
         {Case{"removed by a crush or an upgrade", false, true}, Case{"shovelled", true, false}}) {
        // The list of sounds keeps growing through the battle, so each case counts only what was
        // added since this point.
        const size_t before = played("SFX").size();
        Plant000Base* plant = base_plant(cell(0, c.shovel ? 1 : 0), P::P004WallNut);
        if (c.shovel)
            plant->be_shovel_kill();
        else
            plant->character_death_disappear();
        steps(1);
        const std::vector<std::string> sounds = played("SFX");
        EXPECT_EQ(sounds.size() - before, c.gulps ? 1u : 0u) << c.name;
        EXPECT_EQ(cell(0, c.shovel ? 1 : 0).plant_in(PlacePlantInCell::Norm), nullptr) << c.name;
    }
}

TEST_F(PlantBaseTest, AShovelledPlantSaysNoDeathWords) {
    battle();
    // Counts its death words instead of showing them. The counter is read straight after the
    // death, before a step runs, while the object still exists.
    struct Bomb : Plant000Base {
        Bomb() : Plant000Base("Bomb", P::P003CherryBomb) {}
        void death_language() override { ++words; }
        int words = 0;
    };
    Bomb* shovelled = plant<Bomb>(cell(3, 3), P::P003CherryBomb);
    shovelled->be_shovel_kill();
    EXPECT_EQ(shovelled->words, 0);
    Bomb* eaten = plant<Bomb>(cell(3, 4), P::P003CherryBomb);
    eaten->be_attack_to_death();
    EXPECT_EQ(eaten->words, 1);
}

TEST_F(PlantBaseTest, TheMangoBitesBackOnlyByDayOnASunnyCell) {
    struct Case {
        const char* name;
        std::string_view level;
        bool sunny_cell;
        bool bites_back;
    };
    // Each of the last two cases changes one condition of the first, so day and a sunny cell are
    // both shown to be needed.
    const Case cases[] = {
        {"a day battle on a sunny cell", kDay, true, true},
        {"a night battle", kNight, true, false},
        {"a cell that cannot make sun", kDay, false, false},
    };
    for (const Case& c : cases) {
        battle(c.level);
        cell(1, 1).can_produce_sun = c.sunny_cell;
        Plant000Base* mango = plant<Plant051Mango>(cell(1, 1), P::P051Mango);
        Zombie000Base* biter = zombie(1, 400);
        const int before = biter->hp_component()->get_all_hp();
        mango->be_zombie_eat_once(biter);
        EXPECT_EQ(before - biter->hp_component()->get_all_hp(),
                  c.bites_back ? Plant051Mango::kMangoBiteBack : 0)
            << c.name;
        // The test asks whether the slowing factor is there at all: a mango that does not bite
        // back must leave none on the zombie, not even a neutral one.
        EXPECT_EQ(
            biter->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceDecelerateSpeed)
                .has_value(),
            c.bites_back)
            << c.name;
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(PlantBaseTest, AMushroomSleepsByDayWithItsListedComponentsOffAndWakesAtNight) {
    for (bool day : {true, false}) {
        battle(day ? kDay : kNight);
        // The constructor marks it as a day sleeper, so the flag is already set when init_plant()
        // runs.
        struct Mushroom : Plant000Base {
            Mushroom() : Plant000Base("Puff", P::P009PuffShroom) { is_sleep_in_day_ = true; }
        };
        // The mushroom is put together by hand because the component has to be on the sleep list
        // and the wake signal connected before init_plant() runs. Connected later, the counter
        // could miss the notice that a night plant gets at its start.
        auto made = std::make_unique<Mushroom>();
        CharacterSceneBuilder::build_plant(*made, CharacterKindData::shipped().plant(P::P009PuffShroom));
        auto* attack = made->add_child(std::make_unique<ComponentNormBase>("Listed"));
        made->sleep_component()->sleep_influence_components.push_back(attack);
        int wakes = 0;
        made->sleep_component()->signal_not_is_sleep.connect(main_game, [&] { ++wakes; });
        made->init_plant(cell(0, 0), false, false);
        // The container takes ownership here and leaves made empty, so the test goes on with the
        // pointer that add_child() returns.
        Mushroom* mushroom =
            cell(0, 0).plant_container_node(PlacePlantInCell::Norm)->add_child(std::move(made));
        EXPECT_EQ(mushroom->is_sleeping(), day);
        EXPECT_EQ(mushroom->sleep_component()->visible(), day) << "the zzz shows while asleep";
        EXPECT_EQ(attack->is_enabling(), !day);
        EXPECT_EQ(wakes, day ? 0 : 1) << "a night plant still hears that it is awake";
        if (day) {
            mushroom->coffee_bean_awake_up();
            seconds(1.6);
            EXPECT_FALSE(mushroom->is_sleeping()) << "the coffee bean wakes it after its squash";
            EXPECT_TRUE(attack->is_enabling());
        }
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(PlantBaseTest, FastingLastsFifteenUnpausedSecondsAndHappensOnce) {
    battle();
    Plant000Base* plant = base_plant(cell(2, 0), P::P001PeaShooterSingle);
    plant->start_fasting();
    // Fasting has run for 10 s when the pause begins. If the 30 paused seconds counted, it would
    // be long over; as they do not, 5.1 s more make 15.1 and carry it just past its 15 s.
    seconds(10.0);
    tree.set_paused(true);
    seconds(30.0);
    tree.set_paused(false);
    EXPECT_TRUE(plant->is_fasting()) << "the pause does not count";
    seconds(5.1);
    EXPECT_FALSE(plant->is_fasting());
    EXPECT_TRUE(plant->has_fasted());
    plant->start_fasting();
    EXPECT_FALSE(plant->is_fasting()) << "a plant that fasted cannot fast again";
}

TEST_F(PlantBaseTest, ThePlantSaveRoundTripsAndNeverPutsAPlantToSleep) {
    battle();
    Plant000Base* saved = base_plant(cell(1, 0), P::P004WallNut);
    // The damage makes the saved hit points differ from those of a fresh wall-nut, so a load that
    // left them alone would be noticed.
    saved->hp_component()->Hp_loss(123);
    const PlantStateMap map = saved->gat_save_game_data_plant();
    EXPECT_EQ(map,
              (PlantStateMap{false, P::P004WallNut, saved->hp_component()->curr_hp(), false, std::nullopt}));

    Plant000Base* loaded = base_plant(cell(1, 1), P::P004WallNut);
    std::vector<int> notices;
    // Loading has to report the loss once, with the hit points that remain and not the 123 lost.
    loaded->hp_component()->signal_hp_loss.connect(main_game, [&](int hp, bool drop) {
        EXPECT_TRUE(drop);
        notices.push_back(hp);
    });
    loaded->load_game_data_plant(map);
    EXPECT_EQ(loaded->gat_save_game_data_plant(), map);
    EXPECT_EQ(notices, std::vector<int>{map.curr_hp}) << "the stages see the loaded damage";

    // A sleeping plant stays asleep under a save that lacks "is_sleeping" (read as asleep), and wakes
    // under one that says it was awake.
    for (bool saved_asleep : {true, false}) {
        Plant000Base* sleeper = base_plant(cell(2, saved_asleep ? 0 : 1), P::P009PuffShroom);
        // Both plants are put to sleep by hand, so they start alike and only the saved flag
        // decides whether one wakes.
        sleeper->sleep_component()->start_sleep();
        sleeper->load_game_data_plant(
            PlantStateMap{saved_asleep, P::P009PuffShroom, 10, false, std::nullopt});
        EXPECT_EQ(sleeper->is_sleeping(), saved_asleep);
    }
}

TEST_F(PlantBaseTest, ADownPlantChangesItsCellsTerrainAndGivesItBackWhenItDies) {
    battle();
    struct Pot : Plant000DownBase {
        Pot() : Plant000DownBase("FlowerPot", P::P034FlowerPot) {}
    };
    PlantCell& ground = cell(4, 4);
    // Read before the pot is planted, since planting it changes the value that must come back at
    // the end.
    const int natural = ground.curr_condition();
    Pot* pot = plant<Pot>(ground, P::P034FlowerPot);
    EXPECT_EQ(ground.curr_condition(), PlantCell::kTerrainFlowerPot);
    pot->be_attack_to_death();
    pot->character_death();
    EXPECT_EQ(ground.curr_condition(), natural) << "given back once, not flipped twice";
}

TEST_F(PlantBaseTest, AFigureOnShowHasNoHurtBoxAndDoesNotAttack) {
    battle();
    auto figure = std::make_unique<Plant000Base>("Figure", P::P001PeaShooterSingle);
    CharacterSceneBuilder::build_plant(*figure, CharacterKindData::shipped().plant(P::P001PeaShooterSingle));
    // Added before init_plant(), so that it is already there when the figure is set up for show
    // and can be switched off.
    auto* attack = figure->add_child(std::make_unique<ComponentNormBase>("AttackComponent"));
    // A figure has no cell: it is set up from attributes alone and then hung directly under the
    // game.
    figure->init_plant(
        {{Plant000Base::E_PInitAttr::CharacterInitType, int(Character000Base::E_CharacterInitType::IsShow)}});
    Plant000Base* shown = main_game->add_child(std::move(figure));
    EXPECT_FALSE(shown->hurt_box_component()->is_enabling());
    EXPECT_FALSE(attack->is_enabling());
    EXPECT_TRUE(shown->is_show);
}

TEST_F(PlantBaseTest, APlantInZombieModeHasASpeedOfExactlyOne) {
    battle();
    auto made = std::make_unique<Plant000Base>("Pea", P::P001PeaShooterSingle);
    CharacterSceneBuilder::build_plant(*made, CharacterKindData::shipped().plant(P::P001PeaShooterSingle));
    // The last argument is true here and false for the mushroom above; it is what puts the plant
    // in zombie mode.
    made->init_plant(cell(0, 5), false, true);
    Plant000Base* plant = cell(0, 5).plant_container_node(PlacePlantInCell::Norm)->add_child(std::move(made));
    steps(1);
    // Compared exactly, so even a slight random spread in the plant's speed would fail.
    EXPECT_EQ(plant->speed_factor_product(), 1.0);
}

TEST_F(PlantBaseTest, TheBungeeTakesACopyOfTheBodyAndThePlantIsGone) {
    battle();
    Plant000Base* plant = base_plant(cell(3, 6), P::P001PeaShooterSingle);
    Node2D* copy = plant->be_bungi();
    ASSERT_NE(copy, nullptr);
    // The copy hangs on the cell and not on the plant, so it does not go when the plant is freed.
    EXPECT_EQ(copy->parent(), &cell(3, 6));
    steps(1);
    EXPECT_EQ(cell(3, 6).plant_in(PlacePlantInCell::Norm), nullptr);
}

TEST_F(PlantBaseTest, TheShovelAndUpgradeHighlightsRaiseThePlantAndLowerItAgain) {
    battle();
    Plant000Base* plant = base_plant(cell(1, 5), P::P001PeaShooterSingle);
    const int depth = plant->z_index();
    plant->be_shovel_look();
    EXPECT_EQ(plant->z_index(), depth + Plant000Base::kHighlightDepth);
    plant->be_shovel_look_end();
    plant->preplant_purple_body_light_and_dark();
    // The same single rise is expected the second time. Had the shovel highlight not been taken
    // back, the plant would now stand higher than depth + kHighlightDepth, so this line also
    // checks be_shovel_look_end().
    EXPECT_EQ(plant->z_index(), depth + Plant000Base::kHighlightDepth);
    plant->preplant_purple_body_light_and_dark_end();
    EXPECT_EQ(plant->z_index(), depth);
}

}  // namespace
}  // namespace lk::game::test

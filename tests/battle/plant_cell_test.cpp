/*
 * Follows a single cell through planting, refusal, upgrade, imitation, shovelling, death and
 * saving, with TestPlant objects in place of real characters. The cell decides which slot a plant
 * takes and reports each planting and death to the manager, which keeps a count for each kind.
 * Several effects come late: freed plants leave on a physics step, while an imitater's real plant
 * and the notice after a death come a frame later. Tests that use one cell more than once
 * therefore kill, step and only then go on.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/lawn_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/scene_registry.h"
#include "game/fx/plant_start_effect.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Slot = PlacePlantInCell;

TEST_F(LawnTest, AnOccupiedSlotRefusesAnOrdinaryPlantWithAConsoleLine) {
    make_lawn({"GGG"});
    TestPlant* first = plant(0, 2, P::P004WallNut);
    lk::test::LogCapture log;
    // Wall-nut and pea shooter share the Norm slot, so the call returns null and leaves the first
    // plant where it was.
    EXPECT_EQ(cell(0, 2).create_plant(P::P001PeaShooterSingle), nullptr);
    EXPECT_TRUE(log.contains("当前位置(0, 2)已经有植物：" + first->name()));
    EXPECT_EQ(cell(0, 2).plant_in(Slot::Norm), first);
    EXPECT_EQ(lawn->curr_plant_num().at(P::P004WallNut), 1);
    // The refused kind must not even get an entry with 0, which shows that nothing was counted and
    // taken back.
    EXPECT_FALSE(lawn->curr_plant_num().contains(P::P001PeaShooterSingle));
}

TEST_F(LawnTest, AnImitaterSeedIsRefusedOnATakenSlotLikeAnyPlant) {
    make_lawn({"G"});
    plant(0, 0, P::P004WallNut);
    lk::test::LogCapture log;
    // The slot tested is that of the copied kind, here Norm, and not the imitater's own container.
    EXPECT_EQ(cell(0, 0).create_plant(P::P001PeaShooterSingle, true), nullptr);
    EXPECT_TRUE(log.contains("已经有植物"));
    EXPECT_FALSE(lawn->curr_plant_num().contains(P::P999Imitater));
    // No half-made seed may be left in the container after the refusal.
    EXPECT_EQ(cell(0, 0).plant_container_node(Slot::Imitater)->child_count(), 0);
}

TEST_F(LawnTest, GroundLevelPlantsChangeTheTerrainAndCarryTheOthers) {
    make_lawn({"GPR"});
    struct Case {
        int column;
        P ground;
        // Cell conditions without and with the ground plant. A flower pot gives 4 on roof and on
        // grass alike, though the bare values are 33 and 3.
        int bare, carried;
    };
    for (const Case& c : {Case{1, P::P017LilyPad, 9, 17}, Case{2, P::P034FlowerPot, 33, 4},
                          Case{0, P::P034FlowerPot, 3, 4}}) {
        SCOPED_TRACE(c.column);
        PlantCell& here = cell(0, c.column);
        // Taken before the ground plant arrives, because the Norm container moves into that plant
        // and changes its place.
        const Vector2 norm_place = here.plant_container_node(Slot::Norm)->global_position();
        TestPlant* ground = plant(0, c.column, c.ground);
        EXPECT_EQ(here.curr_condition(), c.carried);
        TestPlant* top = plant(0, c.column, P::P001PeaShooterSingle);
        // The pea shooter stays in the cell's Norm container; it is the container that now hangs
        // in the ground plant.
        EXPECT_EQ(top->parent()->parent(), ground->down_container);
        EXPECT_EQ(top->global_position(), norm_place - TestPlant::kUpPosition);

        // The container has to return to the cell before the ground plant is freed, or the carried
        // plant would be deleted along with its new parent.
        ground->die();
        driver.step_physics();
        EXPECT_EQ(here.curr_condition(), c.bare);
        EXPECT_EQ(here.plant_in(Slot::Down), nullptr);
        ASSERT_EQ(here.plant_in(Slot::Norm), top) << "the carried plant stays";
        EXPECT_EQ(top->parent(), here.plant_container_node(Slot::Norm));
        EXPECT_EQ(here.plant_container_node(Slot::Norm)->parent(), &here);
        EXPECT_EQ(top->global_position(), norm_place);
    }
}

TEST_F(LawnTest, PlantingEffectFollowsTheTerrain) {
    make_lawn({"GP"});
    LawnPlant* pad = cell(0, 1).create_plant(P::P017LilyPad);
    LawnPlant* land = cell(0, 0).create_plant(P::P001PeaShooterSingle);
    // Pool and land use differently named effect nodes, so each lookup also shows which of the two
    // was made.
    auto* splash = pad->body_node().get_node_as<PlantStartEffect>("PlantStartEffectWater");
    auto* dust = land->body_node().get_node_as<PlantStartEffect>("PlantStartEffect");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(splash->is_pool);
    EXPECT_FALSE(dust->is_pool);
    // The last argument switches the effect off. The pumpkin fits in beside the pea shooter
    // because it takes the Shell slot.
    EXPECT_EQ(cell(0, 0).create_plant(P::P031Pumpkin, false, false)->body_node().child_count(), 0);
}

TEST_F(LawnTest, UpgradesReplaceTheirBaseAndKeepItsWakefulness) {
    make_lawn({"GGG"});
    struct Case {
        const char* name;
        // Three states in one field: no base plant, a base that is awake, and a base that sleeps.
        std::optional<bool> base_asleep;  // none: no base plant
        bool upgrade_sleeps_in_day;
    };
    const Case cases[] = {
        {"awake base", false, false}, {"sleeping base", true, true}, {"no base", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlant* base = c.base_asleep ? plant(0, 0, P::P011FumeShroom) : nullptr;
        if (base)
            base->sleeping = *c.base_asleep;
        // A gloom-shroom is let into the Norm slot the fume-shroom holds, which an ordinary plant
        // would be refused.
        auto* upgrade = dynamic_cast<TestPlant*>(cell(0, 0).create_plant(P::P043GloomShroom));
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->sleep_in_day, c.upgrade_sleeps_in_day);
        // The base is only queued for deletion, so its pointer can still be read until the step
        // below.
        if (base) {
            EXPECT_TRUE(base->is_queued_for_deletion());
        }
        EXPECT_EQ(cell(0, 0).plant_in(Slot::Norm), upgrade);
        // Empties the cell for the next case; otherwise the old upgrade would still hold the slot.
        upgrade->die();
        driver.step_physics();
    }
    // Without a base plant the upgrade is placed in its own slot all the same.
    EXPECT_NE(cell(0, 1).create_plant(P::P041GatlingPea), nullptr);
}

// The imitater planted for an upgrade takes the base plant at once; the upgrade it turns into a frame
// later has no base plant to take the sleep from, so it does not sleep by day.
TEST_F(LawnTest, AnImitatedUpgradeIsAwakeByDay) {
    make_lawn({"G"});
    TestPlant* base = plant(0, 0, P::P011FumeShroom);
    base->sleeping = true;
    auto* seed = dynamic_cast<TestPlant*>(cell(0, 0).create_plant(P::P043GloomShroom, true));
    ASSERT_NE(seed, nullptr);
    EXPECT_TRUE(base->is_queued_for_deletion());
    // Asks for the real plant before the seed dies. It is made in the following frame, when the
    // slot is free again.
    cell(0, 0).imitater_create_plant(P::P043GloomShroom);
    seed->die();
    driver.frame(1.0 / 60);
    auto* grown = dynamic_cast<TestPlant*>(cell(0, 0).plant_in(Slot::Norm));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->kind, P::P043GloomShroom);
    EXPECT_FALSE(grown->sleep_in_day);
}

TEST_F(LawnTest, TheImitaterHoldsTheSlotOfItsKindAndTurnsIntoItNextFrame) {
    make_lawn({"GG"});
    auto* seed = dynamic_cast<TestPlant*>(cell(0, 0).create_plant(P::P004WallNut, true));
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->kind, P::P999Imitater);
    EXPECT_EQ(seed->imitater_plant_type, P::P004WallNut);
    EXPECT_EQ(seed->parent(), cell(0, 0).plant_container_node(Slot::Imitater));
    // The seed hangs in the Imitater container, yet the cell records it in the slot of the copied
    // kind, which blocks other plants there.
    EXPECT_EQ(cell(0, 0).plant_in(Slot::Norm), seed);
    // Until it turns, the plant is counted as an imitater and not as a wall-nut.
    EXPECT_EQ(lawn->curr_plant_num().at(P::P999Imitater), 1);

    cell(0, 0).imitater_create_plant(P::P004WallNut);
    seed->die();
    driver.frame(1.0 / 60);
    auto* grown = dynamic_cast<TestPlant*>(cell(0, 0).plant_in(Slot::Norm));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->kind, P::P004WallNut);
    EXPECT_TRUE(grown->imitater_material);
    // The change moves the count from one kind to the other, and the imitater's entry stays with
    // 0.
    EXPECT_EQ(lawn->curr_plant_num().at(P::P999Imitater), 0);
    EXPECT_EQ(lawn->curr_plant_num().at(P::P004WallNut), 1);
}

TEST_F(LawnTest, ShovelChoosesByThirdsAndFallsBackThroughTheOtherSlots) {
    struct Case {
        const char* name;
        std::vector<P> plants;
        // Height of the pointer in the cell, from 0 at the top to 1 at the bottom: 0.1 and 0.2 lie
        // in the top third, 0.5 in the middle and 0.9 in the bottom.
        double y_fraction;
        P want;
    };
    // The top third looks for a floating plant and, finding none, prefers Norm to Shell. The
    // middle takes Norm before Shell and Down before Float. The bottom starts with Shell, then
    // takes Norm before Down.
    const Case cases[] = {
        {"top third, no float plant",
         {P::P001PeaShooterSingle, P::P031Pumpkin},
         0.1,
         P::P001PeaShooterSingle},
        {"top third, only a pumpkin", {P::P031Pumpkin}, 0.1, P::P031Pumpkin},
        {"middle third, only a pot", {P::P034FlowerPot}, 0.5, P::P034FlowerPot},
        {"middle third, pot and coffee bean", {P::P034FlowerPot, P::P036CoffeeBean}, 0.5, P::P034FlowerPot},
        {"bottom third, plant and pumpkin", {P::P001PeaShooterSingle, P::P031Pumpkin}, 0.9, P::P031Pumpkin},
        {"bottom third, plant and pot",
         {P::P034FlowerPot, P::P001PeaShooterSingle},
         0.9,
         P::P001PeaShooterSingle},
        {"bottom third, only a coffee bean", {P::P036CoffeeBean}, 0.9, P::P036CoffeeBean},
        {"top third, plant and pumpkin",
         {P::P001PeaShooterSingle, P::P031Pumpkin},
         0.2,
         P::P001PeaShooterSingle},
        {"middle third, plant and pumpkin",
         {P::P001PeaShooterSingle, P::P031Pumpkin},
         0.5,
         P::P001PeaShooterSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_lawn({"G"});
        for (P kind : c.plants)
            plant(0, 0, kind);
        // Set as a local position, so the fraction is taken of the cell's own height; for the
        // shovel's choice x can stay fixed.
        cell(0, 0).set_mouse_local_position({10.0, cell(0, 0).size().y * c.y_fraction});
        LawnPlant* chosen = cell(0, 0).return_plant_be_shovel_look();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->plant_type(), c.want);
        lawn->free_now();
    }
}

TEST_F(LawnTest, BlockingStatesAndDeathsReannounceThePointer) {
    make_lawn({"G"});
    PlantCell& here = cell(0, 0);
    int enters = 0;
    here.cell_mouse_enter.connect([&](PlantCell*) { ++enters; });
    // The state changes while no pointer is on the cell, so there is nobody to tell.
    here.update_special_state_plant(true, PlantCell::E_SpecialStatePlant::IsPot);
    EXPECT_EQ(enters, 0) << "no pointer, no notice";
    here._on_mouse_entered();
    EXPECT_EQ(enters, 1);
    here.update_special_state_zombie(true, PlantCell::E_SpecialStateZombie::IsNoPlantBowling);
    EXPECT_EQ(enters, 2) << "at once";
    EXPECT_FALSE(here.can_common_zombie());
    plant(0, 0, P::P004WallNut)->die();
    // Neither planting nor the death itself sends a notice within the same call.
    EXPECT_EQ(enters, 2);
    driver.frame(1.0 / 60);
    EXPECT_EQ(enters, 3) << "one frame after the death";
}

TEST_F(LawnTest, CobCannonCountsInBothCellsAndIsReportedAndSavedOnce) {
    make_lawn({"GGG"});
    plant(0, 0, P::P035CornPult);
    plant(0, 1, P::P035CornPult);
    auto* cannon = dynamic_cast<TestPlant*>(cell(0, 0).create_plant(P::P048CobCannon, false, false));
    ASSERT_NE(cannon, nullptr);
    // What the cannon does itself when it is ready: take over its neighbour's Norm slot.
    cell(0, 1).plant_in(Slot::Norm)->character_death_disappear();
    // The corn-pult has to be gone before the cannon takes its slot; otherwise its departure could
    // clear the new entry.
    driver.step_physics();
    cell(0, 1).set_plant_in_cell(Slot::Norm, *cannon);
    // The cannon belongs to cell (0, 0), so its second cell has to be told of the death
    // separately.
    cannon->death.connect([this, cannon] { cell(0, 1).one_plant_free(*cannon); });

    EXPECT_EQ(cell(0, 0).get_curr_plant_num(), 1);
    EXPECT_EQ(cell(0, 1).get_curr_plant_num(), 1);
    // Both cells count the cannon as a plant, yet neither is offered in this list.
    EXPECT_TRUE(lawn->get_cell_have_plant().empty());
    const ResourceSaveGamePlantCellManager saved = lawn->get_save_game_data_plant_cell_manager();
    // Only the cannon's own cell writes it down; a second entry would bring back two cannons on
    // loading.
    EXPECT_EQ(saved.all_plant_cells_datas[0].plant_type_in_cell.size(), 1u);
    EXPECT_TRUE(saved.all_plant_cells_datas[1].plant_type_in_cell.empty());

    lk::test::LogCapture log;
    cannon->die();
    // Two cells let go of the plant, but the manager's count falls only once. Falling twice would
    // give -1 and an error line.
    EXPECT_EQ(lawn->curr_plant_num().at(P::P048CobCannon), 0);
    EXPECT_EQ(log.error_count(), 0);
}

TEST_F(LawnTest, ACellSavesAndRestoresItsPlants) {
    make_lawn({"GGP"});
    TestPlant* pad = plant(0, 2, P::P017LilyPad);
    plant(0, 2, P::P001PeaShooterSingle);
    TestPlant* shell = plant(0, 2, P::P031Pumpkin);
    // Values a fresh plant is unlikely to have, so the comparison after loading would notice if
    // they were lost.
    pad->hp = 120;
    shell->imitater_material = true;
    cell(0, 2).can_produce_sun = false;
    plant(0, 0, P::P004WallNut)->hp = 7;

    const ResourceSaveGamePlantCellManager saved = lawn->get_save_game_data_plant_cell_manager();
    ASSERT_EQ(saved.all_plant_cells_datas.size(), 3u);
    const ResourceSaveGamePlantCell& pool = saved.all_plant_cells_datas[2];
    EXPECT_EQ(pool.row_col, (std::array<int, 2>{0, 2}));
    ASSERT_EQ(pool.plant_type_in_cell.size(), 3u);
    // Saved in slot order, Norm, Down, Shell, although the lily pad was planted first.
    EXPECT_EQ(pool.plant_type_in_cell[0].first, Slot::Norm);
    EXPECT_EQ(pool.plant_type_in_cell[1].first, Slot::Down);
    EXPECT_EQ(pool.plant_type_in_cell[2].first, Slot::Shell);
    EXPECT_FALSE(pool.can_produce_sun);
    EXPECT_TRUE(saved.all_plant_cells_datas[0].can_produce_sun);

    // Frees the plants along with the lawn, so pad and shell must not be used from here on.
    lawn->free_now();
    make_lawn({"GGP"});
    // The record holds true for this cell, so loading has to change the value back.
    cell(0, 1).can_produce_sun = false;
    lawn->load_game_data_plant_cell_manager(saved);
    const ResourceSaveGamePlantCellManager again = lawn->get_save_game_data_plant_cell_manager();
    for (size_t i = 0; i < saved.all_plant_cells_datas.size(); ++i) {
        // Saving the loaded lawn again compares whole records, without a check for each field of
        // each plant.
        EXPECT_EQ(again.all_plant_cells_datas[i].plant_type_in_cell,
                  saved.all_plant_cells_datas[i].plant_type_in_cell)
            << "cell " << i;
    }
    EXPECT_EQ(cell(0, 2).curr_condition(), 17);
    EXPECT_TRUE(cell(0, 2).can_produce_sun) << "false in the record leaves the cell's value";
    EXPECT_TRUE(cell(0, 1).can_produce_sun) << "true in the record sets it";
}

// A ladder is kept in the round save and put back after the cell's plants, which hear of it.
TEST_F(LawnTest, ARoundSaveKeepsTheCellsLadder) {
    make_lawn({"GG"});
    plant(0, 1, P::P004WallNut);
    lk::test::LogCapture quiet;
    cell(0, 1).be_ladder();
    const ResourceSaveGamePlantCellManager saved = lawn->get_save_game_data_plant_cell_manager();
    EXPECT_FALSE(saved.all_plant_cells_datas[0].is_ladder);
    EXPECT_TRUE(saved.all_plant_cells_datas[1].is_ladder);

    lawn->free_now();
    make_lawn({"GG"});
    // The new lawn is empty, so the plant and the ladder found below can only come from the
    // record.
    lawn->load_game_data_plant_cell_manager(saved);
    EXPECT_FALSE(cell(0, 0).is_laddering);
    EXPECT_TRUE(cell(0, 1).is_laddering);
    auto* nut = dynamic_cast<TestPlant*>(cell(0, 1).plant_in(Slot::Norm));
    ASSERT_NE(nut, nullptr) << "the plant comes back before its ladder";
}

// When the plant under a ladder dies the ladder ends with it, so a new plant there is no longer
// laddered; a floating plant's death leaves the ladder. Both with a ladder scene on the cell and without.
TEST_F(LawnTest, TheLadderEndsWithThePlantItLeansOn) {
    // still_laddered is the state expected after the death; ladder_node chooses whether the test
    // hangs its own ladder node on the cell.
    struct Case {
        const char* name;
        bool ladder_node;
        P dying;
        bool still_laddered;
    };
    const Case cases[] = {{"ladder node, plant", true, P::P004WallNut, false},
                          {"no ladder scene, plant", false, P::P004WallNut, false},
                          {"ladder node, floating plant", true, P::P036CoffeeBean, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_lawn({"G"});
        TestPlant* nut = plant(0, 0, P::P004WallNut);
        lk::test::LogCapture quiet;
        cell(0, 0).be_ladder();
        int ladder_deaths = 0;
        if (c.ladder_node) {
            auto* ladder = cell(0, 0).make_child<Node>("Ladder");
            // Once a ladder node is there, the cell leaves the ending to it: the node's method
            // counts the call, tells the cell that the ladder is lost and then frees itself.
            ladder->register_method("ladder_death", [this, &ladder_deaths, ladder](const VariantList&) {
                ++ladder_deaths;
                cell(0, 0).ladder_loss();
                ladder->queue_free();
                return Variant();
            });
            cell(0, 0).ladder = ladder;
        }
        // The coffee bean is planted only now, on a cell that is already laddered; the wall-nut
        // below it stays alive.
        TestPlant* dying = c.dying == P::P004WallNut ? nut : plant(0, 0, c.dying);
        ASSERT_NE(dying, nullptr);
        dying->die();
        driver.step_physics();
        EXPECT_EQ(cell(0, 0).is_laddering, c.still_laddered);
        // Exactly one call in the first case. It is 0 in the second, which has no node of the
        // test's own, and 0 in the third, where the ladder stays.
        EXPECT_EQ(ladder_deaths, c.ladder_node && !c.still_laddered ? 1 : 0);
        lawn->free_now();
    }
}

TEST_F(LawnTest, PlantCountsPublishThePriceEvent) {
    make_lawn({"GGG"});
    int published = 0;
    // Bound to the lawn as its owner, with the local counter captured by reference.
    EventBus::singleton()->subscribe(events::kUpdateCardPurpleSunCost,
                                     {lawn, "count", [&](const VariantList&) { ++published; }});
    TestPlant* a = plant(0, 0, P::P041GatlingPea);
    plant(0, 1, P::P041GatlingPea);
    EXPECT_EQ(lawn->curr_plant_num().at(P::P041GatlingPea), 2);
    a->die();
    EXPECT_EQ(lawn->curr_plant_num().at(P::P041GatlingPea), 1);
    // Two plantings and one death: the event goes out when the count falls as well as when it
    // rises.
    EXPECT_EQ(published, 3);

    lk::test::LogCapture log;
    // Reports the loss of a wall-nut that was never planted, so the count goes from nothing to -1.
    // The error is logged, but the value is not raised back to 0.
    lawn->update_plant_info_free(&cell(0, 2), P::P004WallNut);
    EXPECT_TRUE(log.has(LogLevel::Error, "4:该植物类型数量小于0"));
    EXPECT_EQ(lawn->curr_plant_num().at(P::P004WallNut), -1) << "kept";
}

}  // namespace
}  // namespace lk::game::test

// The plants that help, met by real zombies and plants: the magnet-shroom's pull, the coffee bean, the
// mint, the imitater, the flower pot, and the burnt figures a cherry bomb leaves.
#include <gtest/gtest.h>

#include "eater_fixture.h"
#include "engine/render/canvas_material.h"
#include "game/character/body_character.h"
#include "game/character/components/charred_component.h"
#include "game/character/components/iron_node.h"
#include "game/character/components/magnet_component.h"
#include "game/character/plant/plant_032_magnet_shroom.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game::test {
namespace {

class SupportPlantsTest : public EaterTest {};

// A magnet-shroom takes the iron layer off a zombie in reach: the layer's hit points are gone, the
// body's stay, the iron's picture leaves the zombie and a copy is held by the magnet.
TEST_F(SupportPlantsTest, AMagnetShroomTakesTheIronLayerAndLeavesTheBody) {
    struct Case {
        const char* name;
        ZombieType kind;
        bool second_layer;  // the iron is armour 2 (a held shield), else armour 1 (worn)
    };
    const Case cases[] = {{"a bucket", ZombieType::Z005Bucket, false},
                          {"a screen door", ZombieType::Z007ScreenDoor, true},
                          {"a football helmet", ZombieType::Z008Football, false}};
    battle(kNight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* magnet = planted<Plant032MagnetShroom>(cell(2, 2), PlantType::P032MagnetShroom);
        ASSERT_NE(magnet, nullptr);
        Zombie000Base* zombie = walker(2, middle_x(cell(2, 4)), c.kind);
        const int body = hp(*zombie);
        ASSERT_GT(c.second_layer ? zombie_hp(*zombie).curr_hp_armor2() : zombie_hp(*zombie).curr_hp_armor1(),
                  0);
        ASSERT_TRUE(steps_until(5, [&] { return magnet->is_attack; }));
        EXPECT_EQ(zombie_hp(*zombie).curr_hp_armor1(), 0);
        EXPECT_EQ(zombie_hp(*zombie).curr_hp_armor2(), 0);
        EXPECT_EQ(hp(*zombie), body) << "the body keeps its hit points";
        EXPECT_EQ(zombie->iron_type, Zombie000Base::IronType::Null);
        EXPECT_FALSE(zombie->iron_node->visible()) << "the iron left the zombie";
        EXPECT_NE(magnet->magnet_component()->curr_iron(), nullptr) << "the magnet holds the copy";
        magnet->free_now();
        zombie->free_now();
        steps(1);
    }
}

// After its cool-down (attack_cd at its pace) a magnet-shroom pulls iron that came into reach meanwhile,
// at once; iron already pulled by another magnet is left alone.
TEST_F(SupportPlantsTest, AMagnetShroomCoolsDownThenPullsIronAlreadyInReach) {
    battle(kNight);
    auto* magnet = planted<Plant032MagnetShroom>(cell(2, 2), PlantType::P032MagnetShroom);
    MagnetComponent& pull = *magnet->magnet_component();
    const double magnet_x = magnet->global_position().x;
    // Zombies of the rows beside it, in its reach, that walk past without biting it.
    Zombie000Base* first = walker(1, magnet_x + 160.0, ZombieType::Z005Bucket);
    ASSERT_TRUE(steps_until(5, [&] { return pull.is_attack_cd(); }));
    Zombie000Base* waiting = walker(3, magnet_x + 420.0, ZombieType::Z005Bucket);
    const double rest = pull.attack_cd / magnet->speed_factor_product();
    bool rest_ended = false;
    pull.signal_attack_cd_end.connect(magnet, [&rest_ended] { rest_ended = true; });
    int rested = 0;
    while (!rest_ended && rested < 60 * 30) {
        steps(1);
        ++rested;
        if (rested == 60 * 17) {
            EXPECT_LT(waiting->global_position().x, magnet_x + 200.0) << "it has come into reach";
            EXPECT_GT(zombie_hp(*waiting).curr_hp_armor1(), 0) << "not while the magnet rests";
        }
    }
    EXPECT_NEAR(rested / 60.0, rest, 2.0 / 60.0);
    EXPECT_EQ(zombie_hp(*waiting).curr_hp_armor1(), 0) << "pulled as the rest ended";
    EXPECT_TRUE(pull.is_attack_cd()) << "and the next rest began";
    EXPECT_EQ(zombie_hp(*first).curr_hp_armor1(), 0);

    Zombie000Base* pulled_elsewhere = walker(0, middle_x(cell(0, 6)), ZombieType::Z005Bucket);
    pulled_elsewhere->get_node_as<IronNode>("IronNode")->is_be_magnet = true;
    auto* second = planted<Plant032MagnetShroom>(cell(0, 5), PlantType::P032MagnetShroom);
    steps(3);
    EXPECT_FALSE(second->magnet_component()->is_attack_cd()) << "nothing left to pull, it stays ready";
    EXPECT_GT(zombie_hp(*pulled_elsewhere).curr_hp_armor1(), 0);
}

// The gold magnet is plantable only where a magnet-shroom stands, and takes its place.
TEST_F(SupportPlantsTest, TheGoldMagnetIsPlantedOverAMagnetShroom) {
    battle(kNight);
    const PlantCellGrid& grid = main_game->plant_cell_manager()->all_plant_cells();
    EXPECT_FALSE(PlantConditionRules::judge_is_can_plant(grid, cell(1, 1), PlantType::P046GoldMagnet));
    Plant000Base* shroom = planted(cell(1, 1), PlantType::P032MagnetShroom);
    WeakRef<Plant000Base> replaced(shroom);
    EXPECT_TRUE(PlantConditionRules::judge_is_can_plant(grid, cell(1, 1), PlantType::P046GoldMagnet));
    ASSERT_NE(planted(cell(1, 1), PlantType::P046GoldMagnet), nullptr);
    steps(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(cell(1, 1).plant_in(PlacePlantInCell::Norm)->plant_type(), PlantType::P046GoldMagnet);
}

// By day a sleeping mushroom is woken by a coffee bean planted on it; the bean is used up.
TEST_F(SupportPlantsTest, CoffeeWakesAMushroomByDay) {
    battle(kDay);
    PlantCell& at = cell(1, 1);
    Plant000Base* shroom = planted(at, PlantType::P032MagnetShroom);
    ASSERT_TRUE(shroom->is_sleeping());
    Plant000Base* bean = planted(at, PlantType::P036CoffeeBean);
    ASSERT_NE(bean, nullptr);
    WeakRef<Plant000Base> used(bean);
    EXPECT_TRUE(steps_until(240, [&] { return !shroom->is_sleeping(); }));
    EXPECT_FALSE(used);
}

// A mint planted on a peashooter makes it fast; the mint is used up.
TEST_F(SupportPlantsTest, AMintMakesTheShooterUnderItFast) {
    battle(kNight);
    PlantCell& at = cell(3, 1);
    Plant000Base* pea = planted(at, PlantType::P001PeaShooterSingle);
    WeakRef<Plant000Base> mint(planted(at, PlantType::P056mint));
    ASSERT_TRUE(mint);
    EXPECT_TRUE(steps_until(120, [&] { return pea->is_fasting(); }));
    EXPECT_TRUE(steps_until(30, [&] { return !mint; }));
}

// An imitater given a wall-nut turns into a wall-nut with the wall-nut's numbers, in the grey look.
TEST_F(SupportPlantsTest, AnImitatedWallNutHasAWallNutsNumbersAndTheGreyLook) {
    battle(kNight);
    PlantCell& at = cell(2, 2);
    WeakRef<Plant000Base> seed(planted(at, PlantType::P004WallNut, true));
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->plant_type(), PlantType::P999Imitater);
    ASSERT_TRUE(steps_until(180, [&] {
        LawnPlant* p = at.plant_in(PlacePlantInCell::Norm);
        return p && p->plant_type() == PlantType::P004WallNut;
    }));
    EXPECT_FALSE(seed);
    auto* nut = dynamic_cast<Plant000Base*>(&at.plant_in(PlacePlantInCell::Norm)->plant_node());
    EXPECT_EQ(nut->hp_component()->max_hp, 4000);
    EXPECT_EQ(hp(*nut), 4000);
    EXPECT_TRUE(nut->is_imitater_material);
    const Ref<CanvasMaterial>& look = nut->body()->material();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->grey());
}

// A flower pot carries the plant planted on it: the plant stands on the pot's top, higher than on grass.
TEST_F(SupportPlantsTest, AFlowerPotCarriesThePlantOnIt) {
    battle(kNight);
    PlantCell& at = cell(0, 3);
    Plant000Base* pot = planted(at, PlantType::P034FlowerPot);
    ASSERT_NE(pot, nullptr);
    EXPECT_TRUE(at.curr_condition() & PlantCell::kTerrainFlowerPot);
    Plant000Base* pea = planted(at, PlantType::P001PeaShooterSingle);
    ASSERT_NE(pea, nullptr);
    const Plant000Base* on_grass = planted(cell(0, 4), PlantType::P001PeaShooterSingle);
    EXPECT_NEAR(pea->global_position().y, on_grass->global_position().y - pot->plant_up_position().y, 0.5);
}

// Zombies a cherry bomb kills leave burnt figures in their lane that crumble away; the zombies are
// gone at once. Imps leave a black copy of their body.
TEST_F(SupportPlantsTest, ACherryBombLeavesCharredBodiesThatFade) {
    battle(kNight);
    PlantCell& at = cell(2, 4);
    std::vector<WeakRef<Zombie000Base>> burnt;
    for (double dx : {-30.0, 40.0})
        burnt.emplace_back(walker(2, middle_x(at) + dx, ZombieType::Z025Imp));
    planted(at, PlantType::P003CherryBomb);
    ASSERT_TRUE(steps_until(120, [&] { return !burnt[0] && !burnt[1]; }));
    std::vector<WeakRef<CharredComponent>> figures;
    for (Node* child : main_game->children())
        if (auto* figure = dynamic_cast<CharredComponent*>(child))
            figures.emplace_back(figure);
    ASSERT_EQ(figures.size(), 2u);
    for (const auto& figure : figures) {
        EXPECT_TRUE(figure->visible());
        auto* copy = figure->get_node_as<BodyCharacter>("Body");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->modulate().r, 0.0f) << "burnt black";
    }
    steps(50);
    for (const auto& figure : figures)
        EXPECT_LT(figure->get_node_as<BodyCharacter>("Body")->modulate().a, 1.0f) << "fading";
    steps(20);
    for (const auto& figure : figures)
        EXPECT_FALSE(figure) << "gone after its second";
}

}  // namespace
}  // namespace lk::game::test

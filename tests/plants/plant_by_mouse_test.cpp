// A player's planting, through the mouse at screen points: a card taken from the bank and a click on a
// lawn cell make a real peashooter there, which shoots the zombie that comes down its lane.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/battle_scene_fixture.h"
#include "game/battle_seams/zombie_row.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/plant/plant_000_shooter_base.h"
#include "game/character/plant/plant_001_pea_shooter_single.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

class PlantByMouseTest : public BattleSceneTest {
  public:
    // gtest constructs the fixture before it calls SetUp, so the flag already holds when any
    // set-up code reads it.
    PlantByMouseTest() { plant_doubles = false; }

    // Control positions mark the top left corner, so half the size is added to reach the centre: a
    // card at (80, 10) sized 50 by 70 is clicked at (105, 45).
    static Vector2 middle_of(const Control& control) {
        return control.global_position() + control.size() / 2.0;
    }

    // The level file, played to its main game; its bank, or null.
    CardSlotNorm* play(const std::string& json) {
        const std::filesystem::path file = path("level.json");
        // The stream is a temporary that closes at the end of this statement. A named one would
        // still be open, perhaps with its text unflushed, when the level is opened two lines
        // below.
        std::ofstream(file) << json;
        lk::test::LogCapture quiet;
        tree.change_scene(MainGameScenes::open_level_file(file.string()));
        run_for(4.0);
        // Null when another scene is showing, and then the bank returned below is null too. A
        // caller that has checked the bank may therefore use battle_ without a check of its own.
        battle_ = dynamic_cast<MainGameManager*>(tree.current_scene());
        return battle_ ? dynamic_cast<CardSlotNorm*>(battle_->card_manager()->card_slot_norm()) : nullptr;
    }

    MainGameManager* battle_ = nullptr;
};

// Each straight shooter from its card: the card clicked, then the cell, plants the kind's own class
// (upgrades over their base, the sea-shroom on the pool).
TEST_F(PlantByMouseTest, EveryStraightShooterIsPlantedFromItsCard) {
    // Rows and columns count from 0, as cell_at takes them.
    struct Plant {
        PlantType kind;
        int row, column;
    };
    using P = PlantType;
    // The plants are listed in planting order, and the same order fills the bank. An upgrade has
    // to come after its base at the same cell, as the third level does at (2, 0) and (2, 1).
    struct Level {
        int scene;
        std::vector<Plant> plants;
    };
    // Six cards a bank.
    const Level levels[] = {
        {0,
         {{P::P001PeaShooterSingle, 0, 0},
          {P::P006SnowPea, 0, 1},
          {P::P008PeaShooterDouble, 0, 2},
          {P::P009PuffShroom, 0, 3},
          {P::P011FumeShroom, 0, 4},
          {P::P014ScaredyShroom, 1, 0}}},
        {0,
         {{P::P019ThreePeater, 1, 1},
          {P::P027Cactus, 1, 2},
          {P::P029SplitPea, 1, 3},
          {P::P030StarFruit, 1, 4},
          {P::P058Litch, 2, 2},
          {P::P061BonkChoy, 2, 3}}},
        {0,
         {{P::P008PeaShooterDouble, 2, 0},
          {P::P041GatlingPea, 2, 0},
          {P::P011FumeShroom, 2, 1},
          {P::P043GloomShroom, 2, 1},
          {P::P062BraveMushroom, 2, 4}}},
        {1, {{P::P025SeaShroom, 2, 4}}},
    };
    // Each level opens a scene of its own, so a cell used in one level is empty again in the next.
    for (const Level& level : levels) {
        std::string cards;
        // The kinds go into the JSON as plain numbers parted by commas, the separator being left
        // out before the first one.
        for (const Plant& p : level.plants)
            cards += (cards.empty() ? "" : ", ") + std::to_string(int(p.kind));
        CardSlotNorm* bank =
            play(R"({"type": "ResourceLevelData", "look_show_zombie": false, "game_sences": )" +
                 std::to_string(level.scene) + R"(, "max_wave": 10, "start_time": 60,
            "start_sun": 9000, "pre_choosed_card_list_plant": [)" +
                 cards + "]}");
        ASSERT_NE(bank, nullptr);
        // One index serves both lists: the card at place i of the bank must be the kind at place i
        // of the level's plants.
        for (size_t i = 0; i < level.plants.size(); ++i) {
            const Plant& p = level.plants[i];
            SCOPED_TRACE(int(p.kind));
            click_at(middle_of(*bank->card_slot_battle().curr_cards().at(i)));
            PlantCell& cell = *battle_->plant_cell_manager()->cell_at(p.row, p.column);
            click_at(middle(cell));
            LawnPlant* planted = cell.plant_in(PlacePlantInCell::Norm);
            ASSERT_NE(planted, nullptr);
            // For an upgrade this comparison is what tells the new plant from the base, since the
            // base stood in the same slot before the click.
            EXPECT_EQ(planted->plant_type(), p.kind);
            EXPECT_NE(dynamic_cast<Plant000ShooterBase*>(planted), nullptr) << "the kind's own class";
        }
    }
}

TEST_F(PlantByMouseTest, ACardTakenWithTheMouseAndPlantedOnACellMakesAPeashooterThatShoots) {
    const std::filesystem::path file = path("level.json");
    std::ofstream(file) << R"({"type": "ResourceLevelData", "look_show_zombie": false, "max_wave": 10,
        "start_time": 60, "start_sun": 150, "pre_choosed_card_list_plant": [1]})";
    {
        lk::test::LogCapture quiet;
        tree.change_scene(MainGameScenes::open_level_file(file.string()));
        run_for(4.0);
    }
    auto* battle = dynamic_cast<MainGameManager*>(tree.current_scene());
    ASSERT_NE(battle, nullptr);
    auto* bank = dynamic_cast<CardSlotNorm*>(battle->card_manager()->card_slot_norm());
    ASSERT_NE(bank, nullptr);
    Card* pea = bank->card_slot_battle().curr_cards().at(0);

    click_at(middle_of(*pea));
    PlantCell& cell = *battle->plant_cell_manager()->cell_at(2, 1);
    click_at(middle(cell));
    // The cast gives null both for an empty slot and for a plant of another class, so the one
    // assertion after it covers both.
    auto* planted = dynamic_cast<Plant001PeaShooterSingle*>(cell.plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(planted, nullptr) << "the real peashooter stands in the cell";
    EXPECT_EQ(planted->lane, 2);

    ZombieManager* zombies = battle->zombie_manager();
    using Attr = Zombie000Base::E_ZInitAttr;
    // The zombie is put straight into lane 2 at x 600, at the height of that lane's spawn point,
    // so the test need not wait for a wave. The row node and the Lane attribute must name the same
    // lane as the plant's row.
    Zombie000Base* zombie = zombies->create_norm_zombie(
        ZombieType::Z001Norm, zombies->zombie_row(2),
        {{Attr::CharacterInitType, int(Character000Base::E_CharacterInitType::IsNorm)}, {Attr::Lane, 2}},
        Vector2{600.0, zombies->lane_spawn_global_position(2).y});
    ASSERT_NE(zombie, nullptr);
    bool shot = false;
    // The bullets are looked at after each frame, and the loop stops at the first pea, because a
    // look only at the end could miss one that had already gone. 300 steps at 60 a second make the
    // 5 s.
    for (int i = 0; i < 300 && !shot; ++i) {
        driver.frame(SceneTree::kPhysicsStep);
        for (Node* child : battle->bullets()->children())
            shot = shot || dynamic_cast<Bullet000NormBase*>(child) != nullptr;
    }
    EXPECT_TRUE(shot) << "a pea flies within 5 s";
    // The loop above ends as soon as a pea exists, so it still needs time to cross the lawn before
    // the zombie's health is read.
    run_for(3.0);
    EXPECT_LT(zombie->hp_component()->curr_hp(), 270) << "and strikes the zombie";
}

}  // namespace
}  // namespace lk::game::test

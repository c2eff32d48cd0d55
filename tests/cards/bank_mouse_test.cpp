#include <gtest/gtest.h>

#include <fstream>

#include "battle/battle_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/manager/main_game_scenes.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;

// A level file played in its battle scene, with the mouse and keys fed through the tree as the window
// feeds them, at screen points.
class BankMouseTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        MainGameScenes::register_scenes(SceneLibrary::singleton());
        gui_ = std::make_unique<Gui>(tree);
    }
    void TearDown() override {
        if (Node* screen = tree.current_scene())
            screen->free_now();
        gui_.reset();
        BattleTest::TearDown();
    }

    MainGameManager& play(std::string_view json, double seconds = 4.0) {
        const std::filesystem::path file = path("level.json");
        std::ofstream(file) << json;
        lk::test::LogCapture quiet;
        const std::string scene = MainGameScenes::open_level_file(file.string());
        EXPECT_FALSE(scene.empty());
        tree.change_scene(scene);
        run_for(seconds);
        auto* battle = dynamic_cast<MainGameManager*>(tree.current_scene());
        EXPECT_NE(battle, nullptr);
        bank_ = battle ? dynamic_cast<CardSlotNorm*>(battle->card_manager()->card_slot_norm()) : nullptr;
        EXPECT_NE(bank_, nullptr);
        return *battle;
    }

    void click_at(Vector2 screen) {
        InputEventMouseMotion motion;
        motion.position = screen;
        tree.push_input(motion);
        driver.frame(SceneTree::kPhysicsStep);
        for (bool pressed : {true, false}) {
            InputEventMouseButton event(MouseButton::Left, pressed, screen);
            tree.push_input(event);
        }
        driver.frame(SceneTree::kPhysicsStep);
    }
    void press_key(SDL_Keycode key) {
        for (bool pressed : {true, false}) {
            InputEventKey event(key, SDL_SCANCODE_UNKNOWN, pressed);
            tree.push_input(event);
        }
        driver.frame(SceneTree::kPhysicsStep);
    }
    static Vector2 middle(const Control& control) { return control.global_position() + control.size() / 2.0; }
    Vector2 middle(const PlantCell& cell) const {
        return Camera2D::world_to_screen(tree, cell.global_position() + cell.size() / 2.0);
    }

    std::unique_ptr<Gui> gui_;
    CardSlotNorm* bank_ = nullptr;
};

constexpr std::string_view kDayLevel = R"({"type": "ResourceLevelData", "look_show_zombie": false,
    "max_wave": 10, "start_time": 30, "start_sun": 150, "pre_choosed_card_list_plant": [1, 2]})";

TEST_F(BankMouseTest, ACardClickedAndACellClickedPlantsThereAndPays) {
    MainGameManager& battle = play(kDayLevel);
    ASSERT_EQ(battle.main_game_progress(), Progress::MAIN_GAME);
    CardSlotBattle& cards = bank_->card_slot_battle();
    ASSERT_EQ(cards.curr_cards().size(), 2u);
    EXPECT_EQ(cards.sun_value(), 150);
    Card* pea = cards.curr_cards()[0];
    click_at(middle(*pea));
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 4);
    click_at(middle(cell));
    LawnPlant* planted = cell.plant_in(PlacePlantInCell::Norm);
    ASSERT_NE(planted, nullptr) << "the pea shooter stands there";
    EXPECT_EQ(planted->plant_type(), PlantType::P001PeaShooterSingle);
    EXPECT_EQ(cards.sun_value(), 50) << "the pea shooter's 100 paid";
    EXPECT_TRUE(pea->is_cooling());
    EXPECT_TRUE(cards.curr_cards()[1]->is_can_click) << "the sunflower's 50 is there";
}

}  // namespace
}  // namespace lk::game::test

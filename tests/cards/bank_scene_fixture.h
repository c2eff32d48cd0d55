#pragma once
// BankMouseTest: a level file played in its battle scene with its normal bank, the mouse and keys fed
// through the tree at screen points; shoot renders the screen for a reviewer.
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/battle_scene_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {

// A level file played in its battle scene, with the mouse and keys fed through the tree as the window
// feeds them, at screen points.
class BankMouseTest : public BattleSceneTest {
  public:
    using BattleSceneTest::middle;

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

    static Vector2 middle(const Control& control) { return control.global_position() + control.size() / 2.0; }

    // The zombie cards built under the node, found by walking the tree, so asking builds none.
    static int zombie_cards_under(const Node& node) {
        int found = 0;
        for (const Node* child : node.children()) {
            const auto* card = dynamic_cast<const Card*>(child);
            found +=
                (card && card->card_zombie_type() != ZombieType::Null ? 1 : 0) + zombie_cards_under(*child);
        }
        return found;
    }

    CardSlotNorm* bank_ = nullptr;
};

// Renders the screen into cards_screenshots/<name>.png for a reviewer.
inline SoftwareRenderer shoot(SceneTree& tree, const std::string& name) {
    SoftwareRenderer screen(800, 600);
    Canvas canvas;
    canvas.draw(tree, screen);
    std::filesystem::create_directories("cards_screenshots");
    EXPECT_TRUE(screen.save_png("cards_screenshots/" + name + ".png").ok());
    return screen;
}

}  // namespace lk::game::test

#pragma once
// BattleSceneTest: a battle played in its own registered battle scene, with the mouse and keys fed
// through the tree as the window feeds them (the GUI first), at screen points.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL2/SDL_keycode.h>

#include "battle/battle_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_scenes.h"
#include "support/interface_pieces.h"

namespace lk::game::test {

class BattleSceneTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        MainGameScenes::register_scenes(SceneLibrary::singleton(), &BattleInterfacePieces::make,
                                        AllCardsPictures::singleton());
        gui_ = std::make_unique<Gui>(tree);
    }
    void TearDown() override {
        if (Node* screen = tree.current_scene())
            screen->free_now();
        gui_.reset();
        BattleTest::TearDown();
    }

  protected:
    // The level written as a file and opened in its battle scene, run for `seconds`; its root, or null.
    MainGameManager* play_level(std::string_view json, double seconds = 4.0) {
        const std::filesystem::path file = path("level.json");
        std::ofstream(file) << json;
        lk::test::LogCapture quiet;
        tree.change_scene(MainGameScenes::open_level_file(file.string()));
        run_for(seconds);
        return dynamic_cast<MainGameManager*>(tree.current_scene());
    }
    // A cell's middle on screen, with the camera where it stands.
    Vector2 middle(const PlantCell& cell) const {
        return Camera2D::world_to_screen(tree, cell.global_position() + cell.size() / 2.0);
    }
    void move_to(Vector2 screen) {
        InputEventMouseMotion motion;
        motion.position = screen;
        tree.push_input(motion);
        driver.frame(SceneTree::kPhysicsStep);
    }
    // A press and release where the pointer rests.
    void click(MouseButton button = MouseButton::Left) {
        const Vector2 at = Input::singleton().get_mouse_position();
        for (bool pressed : {true, false}) {
            InputEventMouseButton event(button, pressed, at);
            tree.push_input(event);
        }
        driver.frame(SceneTree::kPhysicsStep);
    }
    void click_at(Vector2 screen) {
        move_to(screen);
        click();
    }
    void press_key(SDL_Keycode key) {
        for (bool pressed : {true, false}) {
            InputEventKey event(key, SDL_SCANCODE_UNKNOWN, pressed);
            tree.push_input(event);
        }
        driver.frame(SceneTree::kPhysicsStep);
    }

    std::unique_ptr<Gui> gui_;
};

}  // namespace lk::game::test

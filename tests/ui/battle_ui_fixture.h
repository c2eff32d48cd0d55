#pragma once
// A battle opened the way the program opens one: the registered battle scene of a level record, with
// its real sub-managers and interface, on the services of UiTest.
#include <string>

#include "engine/platform/test_screen.h"
#include "engine/scene/scene_library.h"
#include "game/core/global.h"
#include "game/manager/main_game_manager.h"
#include "game/register_scenes.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "game/ui/main_game_interface.h"
#include "support/interface_pieces.h"
#include "ui/ui_fixture.h"

namespace lk::game::test {

class BattleUiTest : public UiTest {
  public:
    // A front-lawn level without the zombie preview, with these extra keys ("\"is_fast_zombie\": true").
    static std::string level_json(std::string_view extra = {}) {
        std::string json = R"({"type": "ResourceLevelData", "game_sences": 0, "look_show_zombie": false,
                                "max_wave": 30, "start_time": 10)";
        if (!extra.empty())
            json += ", " + std::string(extra);
        return json + "}";
    }

    // Opens the level's battle scene as the current screen and runs its first frame.
    MainGameManager& open(std::string_view extra = {}) {
        SceneLibrary& library = SceneLibrary::singleton();
        register_test_screen(library);
        register_scenes(library);
        lk::test::LogCapture quiet;
        Result<LevelDataFields> fields = LevelDataCodec::from_json(level_json(extra), "level.json");
        EXPECT_TRUE(fields.ok()) << fields.error();
        auto record = Ref<ResourceLevelData>::make(fields ? std::move(*fields) : LevelDataFields{});
        record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0003");
        Global::singleton()->game_para = Ref<RefCounted>(record.get());
        const std::string* path =
            Global::singleton()->main_scene_registry().get_main_scene(MainScenes::MainGameFront);
        tree.change_scene(*path);
        driver.frame(SceneTree::kPhysicsStep);
        return battle();
    }

    MainGameManager& battle() const { return *Global::singleton()->main_game_as<MainGameManager>(); }
    MainGameInterface& ui() const { return interface_pieces(battle()).main_game_interface(); }
};

}  // namespace lk::game::test

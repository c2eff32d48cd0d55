#include "game/manager/main_game_scenes.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/core/global.h"
#include "game/manager/background_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace lk::game {

namespace {

std::unique_ptr<Node> build_battle(MainScenes scene) {
    auto root = std::make_unique<MainGameManager>();
    root->camera_2d()->set_position(MainGameCamera::kLawnView);
    Node* managers = root->manager();
    managers->add_child(std::make_unique<CardManager>());

    auto lawn = std::make_unique<PlantCellManager>();
    const int lanes = MainGameManager::lane_count(scene);
    const double lane_height = MainGameScenes::kLawnHeight / lanes;
    for (int r = 0; r < lanes; ++r) {
        Node2D* row = lawn->plant_cells_root()->make_child<Node2D>("PlantCellRow" + std::to_string(r));
        // The scene lists a row's cells from the far end to the house.
        for (int c = MainGameScenes::kColumns - 1; c >= 0; --c) {
            auto* cell = row->make_child<PlantCell>(MainGameScenes::cell_type(scene, r),
                                                    Vector2{MainGameScenes::kCellWidth, lane_height});
            cell->set_position(MainGameScenes::kLawnOrigin +
                               Vector2{c * MainGameScenes::kCellWidth, r * lane_height});
        }
    }
    managers->add_child(std::move(lawn));
    managers->add_child(std::make_unique<HandManager>());
    managers->add_child(std::make_unique<BackgroundManager>());
    return root;
}

}  // namespace

PlantCell::PlantCellType MainGameScenes::cell_type(MainScenes scene, int row) {
    switch (scene) {
        case MainScenes::MainGameBack:
            return row == 2 || row == 3 ? PlantCell::PlantCellType::Pool : PlantCell::PlantCellType::Grass;
        case MainScenes::MainGameRoof:
            return PlantCell::PlantCellType::Roof;
        default:
            return PlantCell::PlantCellType::Grass;
    }
}

std::string MainGameScenes::open_level_file(const std::string& file) {
    Result<Ref<ResourceLevelData>> record = LevelDataCodec::load_file(file);
    Global* global = Global::singleton();
    if (!record || !global) {
        print_error(record ? "the game services are not running" : record.error());
        return {};
    }
    global->game_para = Ref<RefCounted>(record->get());
    const std::string* path = global->main_scene_registry().get_main_scene((*record)->game_sences);
    if (!path) {
        print_error(file + ": game_sences names no battle scene");
        return {};
    }
    return *path;
}

void MainGameScenes::register_scenes(SceneLibrary& library) {
    const MainSceneRegistry paths;
    for (MainScenes scene :
         {MainScenes::MainGameFront, MainScenes::MainGameBack, MainScenes::MainGameRoof,
          MainScenes::MainGameCellar, MainScenes::MainGameStair, MainScenes::MainGameGarage}) {
        const std::string* path = paths.get_main_scene(scene);
        if (path && !library.has(*path))
            library.register_scene(*path, [scene] { return build_battle(scene); });
    }
}

}  // namespace lk::game

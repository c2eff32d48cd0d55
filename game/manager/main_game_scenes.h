#pragma once
// MainGameScenes: the six battle scenes of MainScenesMap, built as packed scenes: the battle root with
// its camera at the lawn view and its sub-managers in their fixed order, the background, and the lawn
// of the scene's lanes (front lawn 5, back yard 6 with its two pool lanes in the middle, roof 5,
// cellar 5, stairs 2, garage 4), nine columns each. One layout serves every scene: the lawn's left edge
// at kLawnOrigin, columns kCellWidth apart, the lanes sharing kLawnHeight; the background pictures are
// drawn to the same measures (house left of the lawn, street right of it).
#include <string>

#include "engine/scene/scene_library.h"
#include "game/core/main_scene_registry.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

class MainGameScenes {
  public:
    static constexpr Vector2 kLawnOrigin{-70.0, 80.0};
    static constexpr double kCellWidth = 80.0;
    static constexpr double kLawnHeight = 500.0;
    static constexpr int kColumns = 9;

    // Registers the six scenes under their MainScenesMap paths.
    static void register_scenes(SceneLibrary& library);
    // Reads a level file and makes it the level to play: the path of its battle scene, or empty (the
    // error reported) when the file is refused.
    static std::string open_level_file(const std::string& file);
    // The terrain of a cell in a row of a battle scene.
    static PlantCell::PlantCellType cell_type(MainScenes scene, int row);
};

}  // namespace lk::game

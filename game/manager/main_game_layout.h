#pragma once
// MainGameLayout: where the pieces of one battle scene stand, read from the scene's layout file
// (res/scenes/main_game/<scene>.json, format 1):
//
//   {"format": 1,
//    "lawn": {"origin": [x, y], "cell_size": [w, h], "columns": 9},
//    "lanes": [{"row_type": "Land" | "Pool", "cell_type": "Grass" | "Pool" | "Roof", "spawn": [x, y]}, ...],
//    "house": [x, y, w, h],
//    "rain": [x, y, w, h],
//    "pool": [x, y, w, h],                                     (optional: scenes with water lanes)
//    "slopes": [{"x": [start, end], "heights": [start, end]}]}  (optional: roof scenes, left to right)
//
// All positions are global. Lane r covers origin.y + r * h .. + h; its zombies spawn at `spawn`, which
// must lie at x <= kMaxSpawnX. A slope height is added to the flat lawn's y (negative is higher up).
// A file that cannot be read or breaks a rule is refused with the file and the key; load() then reports
// it and gives the flat fallback of the scene's lane count, so the battle still starts.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/core/rect2.h"
#include "engine/core/result.h"
#include "game/core/character_kinds.h"
#include "game/core/main_scene_registry.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

class MainGameLayout {
  public:
    static constexpr double kMaxSpawnX = 990.0;

    struct Lane {
        ZombieRowType row_type = ZombieRowType::Land;
        PlantCell::PlantCellType cell_type = PlantCell::PlantCellType::Grass;
        Vector2 spawn{};
    };
    struct SlopePiece {
        double start_x = 0.0;
        double end_x = 0.0;
        double start_height = 0.0;
        double end_height = 0.0;
    };

    Vector2 lawn_origin{-70.0, 80.0};
    Vector2 cell_size{80.0, 100.0};
    int columns = 9;
    std::vector<Lane> lanes;
    Rect2 house{-180.0, 80.0, 60.0, 500.0};
    Rect2 rain{-150.0, 0.0, 800.0, 600.0};
    std::optional<Rect2> pool;
    std::vector<SlopePiece> slopes;

    // The layout file's resource name.
    static std::string file_of(MainScenes scene);
    static Result<MainGameLayout> from_json(const nlohmann::json& json, std::string_view source);
    // The scene's file, or (the error reported) the fallback. A file whose lane count is not the
    // scene's is refused too: the battle would refuse to start on it.
    static MainGameLayout load(MainScenes scene);
    // A flat lawn of grass lanes, as many as the scene has, spawning at the lawn's right.
    static MainGameLayout fallback(MainScenes scene);

    // The top-left corner of a lawn cell, raised or lowered by the roof height at its middle.
    Vector2 cell_position(int row, int column) const;
    // The roof height the slope pieces give at a global x (0 without pieces), by the rules of
    // MainGameSlope, for placing the cells before the slope nodes are in the tree.
    double roof_height(double global_x) const;
};

}  // namespace lk::game

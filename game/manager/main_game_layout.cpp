/*
 * Reads a battle scene's layout from JSON, checks it key by key and answers where cells and roof
 * heights lie. load() picks the file by scene and from_json() builds the layout through the read
 * helpers; an error on the way, or a wrong lane count, ends in one report and the fallback. The
 * first error is returned with the path of its key, so a half-read layout does not leave
 * from_json(). cell_position() builds on roof_height(), which relies on the slope order that
 * from_json() enforces.
 */
#include "game/manager/main_game_layout.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "game/core/resource_file.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

namespace {

using json = nlohmann::json;
using CellType = PlantCell::PlantCellType;

// The keys a file may have at its top level; a new key must be added here too, or from_json()
// refuses the file.
constexpr std::array<std::string_view, 7> kKeys = {"format", "lawn", "lanes", "house",
                                                   "rain",   "pool", "slopes"};

// The key must be present: operator[] on a const json object does not insert a missing key, and
// reading one is undefined. from_json() checks for it before each call.
Result<Rect2> read_rect(const json& object, std::string_view key, const std::string& where) {
    const json& value = object[key];
    const std::string at = where + ": " + std::string(key);
    if (!value.is_array() || value.size() != 4)
        return Error{at + ": expected [x, y, width, height]"};
    for (const json& n : value) {
        if (!n.is_number())
            return Error{at + ": expected [x, y, width, height]"};
    }
    Rect2 rect(value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
               value[3].get<double>());
    if (!rect.has_area())
        return Error{at + ": expected a positive width and height"};
    return rect;
}

// Borrows the [x, y] reader for a [start, end] pair, so the start comes back in x and the end in
// y.
Result<std::array<double, 2>> read_pair(const json& object, std::string_view key, const std::string& where) {
    Vector2 v;
    if (Status read = read_vector2(object, key, v, where); !read)
        return Error{read.error()};
    return std::array<double, 2>{v.x, v.y};
}

Status read_lawn(const json& lawn, MainGameLayout& out, const std::string& where) {
    if (!lawn.is_object())
        return Error{where + ": expected {\"origin\", \"cell_size\", \"columns\"}"};
    // All three reads run before the loop looks at them, and the first failure in this order is
    // the one reported. Values already written to out do not matter then, since from_json() drops
    // the layout on an error.
    for (Status read : {read_vector2(lawn, "origin", out.lawn_origin, where),
                        read_vector2(lawn, "cell_size", out.cell_size, where),
                        read_int(lawn, "columns", out.columns, where)}) {
        if (!read)
            return read;
    }
    if (out.cell_size.x <= 0.0 || out.cell_size.y <= 0.0)
        return Error{where + ": cell_size: expected a positive width and height"};
    if (out.columns < 1 || out.columns > 20)
        return Error{where + ": columns: expected 1 to 20"};
    return {};
}

Result<MainGameLayout::Lane> read_lane(const json& object, const std::string& where) {
    if (!object.is_object())
        return Error{where + ": expected {\"row_type\", \"cell_type\", \"spawn\"}"};
    std::string row_type, cell_type;
    MainGameLayout::Lane lane;
    for (Status read : {read_string(object, "row_type", row_type, where),
                        read_string(object, "cell_type", cell_type, where),
                        read_vector2(object, "spawn", lane.spawn, where)}) {
        if (!read)
            return Error{read.error()};
    }
    if (row_type == "Land")
        lane.row_type = ZombieRowType::Land;
    else if (row_type == "Pool")
        lane.row_type = ZombieRowType::Pool;
    else
        return Error{where + ": row_type: expected \"Land\" or \"Pool\", not \"" + row_type + "\""};
    if (cell_type == "Grass")
        lane.cell_type = CellType::Grass;
    else if (cell_type == "Pool")
        lane.cell_type = CellType::Pool;
    else if (cell_type == "Roof")
        lane.cell_type = CellType::Roof;
    else
        return Error{where + ": cell_type: expected \"Grass\", \"Pool\" or \"Roof\", not \"" + cell_type +
                     "\""};
    if (lane.spawn.x > MainGameLayout::kMaxSpawnX)
        return Error{where + ": spawn: x " + std::to_string(lane.spawn.x) + " is beyond " +
                     std::to_string(MainGameLayout::kMaxSpawnX)};
    return lane;
}

Result<MainGameLayout::SlopePiece> read_slope(const json& object, const std::string& where) {
    if (!object.is_object())
        return Error{where + ": expected {\"x\": [start, end], \"heights\": [start, end]}"};
    Result<std::array<double, 2>> x = read_pair(object, "x", where);
    if (!x)
        return Error{x.error()};
    Result<std::array<double, 2>> heights = read_pair(object, "heights", where);
    if (!heights)
        return Error{heights.error()};
    // Equal ends are allowed and make an upright step, which roof_height() handles apart from the
    // sloping pieces.
    if ((*x)[0] > (*x)[1])
        return Error{where + ": x: the start lies right of the end"};
    return MainGameLayout::SlopePiece{(*x)[0], (*x)[1], (*heights)[0], (*heights)[1]};
}

}  // namespace

std::string MainGameLayout::file_of(MainScenes scene) {
    switch (scene) {
        case MainScenes::MainGameFront:
            return "scenes/main_game/front.json";
        case MainScenes::MainGameBack:
            return "scenes/main_game/back.json";
        case MainScenes::MainGameRoof:
            return "scenes/main_game/roof.json";
        case MainScenes::MainGameCellar:
            return "scenes/main_game/cellar.json";
        case MainScenes::MainGameStair:
            return "scenes/main_game/stair.json";
        case MainScenes::MainGameGarage:
            return "scenes/main_game/garage.json";
        default:
            return {};
    }
}

Result<MainGameLayout> MainGameLayout::from_json(const json& json, std::string_view source) {
    const std::string where(source);
    if (!json.is_object())
        return Error{where + ": expected an object"};
    // Unknown keys are refused first, so a misspelled optional key such as "slope" is reported
    // instead of leaving the roof flat without notice.
    for (const auto& [key, value] : json.items()) {
        if (std::ranges::find(kKeys, key) == kKeys.end())
            return Error{where + ": " + key + ": unknown key"};
    }
    if (!json.contains("format") || json["format"] != 1)
        return Error{where + ": format: expected 1"};
    // Checked up front because the reads below index these keys directly. "pool" and "slopes" are
    // optional and are tested where they are read.
    for (std::string_view key : {"lawn", "lanes", "house", "rain"}) {
        if (!json.contains(key))
            return Error{where + ": " + std::string(key) + ": missing"};
    }
    MainGameLayout layout;
    if (Status read = read_lawn(json["lawn"], layout, where + ": lawn"); !read)
        return Error{read.error()};
    const nlohmann::json& lanes = json["lanes"];
    if (!lanes.is_array() || lanes.empty() || lanes.size() > 6)
        return Error{where + ": lanes: expected 1 to 6 lanes"};
    for (size_t r = 0; r < lanes.size(); ++r) {
        Result<Lane> lane = read_lane(lanes[r], where + ": lanes[" + std::to_string(r) + "]");
        if (!lane)
            return Error{lane.error()};
        layout.lanes.push_back(*lane);
    }
    for (auto [key, rect] : {std::pair{"house", &layout.house}, std::pair{"rain", &layout.rain}}) {
        Result<Rect2> read = read_rect(json, key, where);
        if (!read)
            return Error{read.error()};
        *rect = *read;
    }
    if (json.contains("pool")) {
        Result<Rect2> pool = read_rect(json, "pool", where);
        if (!pool)
            return Error{pool.error()};
        layout.pool = *pool;
    }
    if (json.contains("slopes")) {
        const nlohmann::json& slopes = json["slopes"];
        if (!slopes.is_array())
            return Error{where + ": slopes: expected a list of pieces"};
        for (size_t i = 0; i < slopes.size(); ++i) {
            const std::string at = where + ": slopes[" + std::to_string(i) + "]";
            Result<SlopePiece> piece = read_slope(slopes[i], at);
            if (!piece)
                return Error{piece.error()};
            // Pieces may touch: after one that ends at 200, the next may start at 200 or later,
            // but 190 is refused. roof_height() walks them from left to right and depends on this
            // order.
            if (!layout.slopes.empty() && piece->start_x < layout.slopes.back().end_x)
                return Error{at + ": x: overlaps the piece before it (pieces go from left to right)"};
            layout.slopes.push_back(*piece);
        }
    }
    return layout;
}

MainGameLayout MainGameLayout::load(MainScenes scene) {
    const std::string file = file_of(scene);
    Result<nlohmann::json> json = read_resource_json(file);
    Result<MainGameLayout> layout =
        json ? from_json(*json, file) : Result<MainGameLayout>(Error{json.error()});
    const int lanes = MainGameManager::lane_count(scene);
    // A mismatch turns a layout that parsed into an error, so it takes the same way out as a
    // broken file. For MainGameBack, a file with five lanes is refused because the scene has six.
    if (layout && int(layout->lanes.size()) != lanes)
        layout = Error{file + ": lanes: the scene has " + std::to_string(lanes) + " lanes, the file " +
                       std::to_string(layout->lanes.size())};
    if (layout)
        return std::move(*layout);
    print_error(layout.error() + "; the scene gets a flat lawn of grass lanes");
    return fallback(scene);
}

// The whole cell moves by the roof height at its middle, so it stays level on a slope. With the
// default lawn, row 1, column 2 lies flat at (90, 180), and the height is taken at x = 130.
Vector2 MainGameLayout::cell_position(int row, int column) const {
    const Vector2 flat = lawn_origin + Vector2{column * cell_size.x, row * cell_size.y};
    return flat + Vector2{0.0, roof_height(flat.x + cell_size.x * 0.5)};
}

// Left of the first piece its start height holds, right of the last its end height, and in a gap
// the end height of the piece before. A piece from x 0 to 100 with heights 40 to 0 gives 30 at x =
// 25.
double MainGameLayout::roof_height(double global_x) const {
    if (slopes.empty())
        return 0.0;
    if (global_x < slopes.front().start_x)
        return slopes.front().start_height;
    for (size_t i = 0; i < slopes.size(); ++i) {
        const SlopePiece& piece = slopes[i];
        if (global_x <= piece.end_x) {
            // i is at least 1 here, because an x left of the first piece has already returned.
            if (global_x < piece.start_x)
                return slopes[i - 1].end_height;
            // A piece without width would divide by zero below.
            if (piece.end_x == piece.start_x)
                return piece.start_height;
            const double t = (global_x - piece.start_x) / (piece.end_x - piece.start_x);
            return piece.start_height + (piece.end_height - piece.start_height) * t;
        }
    }
    return slopes.back().end_height;
}

// Shares a lawn 500 high among the lanes: five lanes are 100 high each, four are 125. The zombies
// spawn one cell beyond the lawn's right edge, at -70 + 10 * 80 = 730, and 0.85 of the way down
// their lane, y = 165 for the first of five.
MainGameLayout MainGameLayout::fallback(MainScenes scene) {
    MainGameLayout layout;
    const int lanes = MainGameManager::lane_count(scene);
    // A scene with no lanes keeps the default height and gets an empty lane list.
    if (lanes > 0)
        layout.cell_size.y = 500.0 / lanes;
    for (int r = 0; r < lanes; ++r) {
        const Vector2 spawn{layout.lawn_origin.x + (layout.columns + 1) * layout.cell_size.x,
                            layout.lawn_origin.y + (r + 0.85) * layout.cell_size.y};
        layout.lanes.push_back({ZombieRowType::Land, CellType::Grass, spawn});
    }
    return layout;
}

}  // namespace lk::game

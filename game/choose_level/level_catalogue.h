#pragma once
// LevelCatalogue: the pages and tiles of one level-choice screen, read from its file
// (res/scenes/choose_level/<screen>.json, format 1):
//
//   {"format": 1, "root": "AdventureChooseLevel", "title": "冒险模式", "mode": 101, "columns": 5,
//    "pages": [{"name": "GridContainer", "title": "白天的前院",
//               "tiles": ["resources/level_date_resource/adventure/front_day/level_01", null, ...],
//               "pictures": [{"plant": 2}, null, ...]}]}
//
// A tile is the resource name of a shipped level record, or null for an empty tile (a level not yet
// authored: shown locked). "pictures", where a page has it, holds one entry per tile: what the tile
// shows, a plant kind's picture ({"plant": 2}, the card it awards), a zombie kind's ({"zombie": 5}) or
// one of the game's images ({"image": "assets/image/item/hammer.svg"}); null shows the plain sprout. "mode"
// is the screen's MainScenes number (101 to 106). A file that breaks a rule is refused with the file and the
// key; a level record that is refused makes an empty tile and its error is reported, so the screen still
// opens.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/result.h"
#include "game/core/main_scene_registry.h"

namespace lk::game {

class LevelCatalogue {
  public:
    struct Picture {
        enum class Kind { Plant, Zombie, Image };
        Kind kind = Kind::Plant;
        int number = 0;     // the kind's number, for Plant and Zombie
        std::string image;  // the image's resource name, for Image
    };

    struct Page {
        std::string name;
        std::string title;
        std::vector<std::optional<std::string>> tiles;
        // One per tile, or none at all.
        std::vector<std::optional<Picture>> pictures;
    };

    std::string root;
    std::string title;
    MainScenes mode = MainScenes::Null;
    int columns = 5;
    std::vector<Page> pages;

    static Result<LevelCatalogue> from_json(const nlohmann::json& json, std::string_view source);
    // The screen's file by resource name ("scenes/choose_level/adventure").
    static Result<LevelCatalogue> load(std::string_view name);
};

}  // namespace lk::game

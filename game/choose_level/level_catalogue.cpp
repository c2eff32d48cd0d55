#include "game/choose_level/level_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/io/json_io.h"
#include "engine/io/paths.h"

namespace lk::game {

namespace {

constexpr int kMaxColumns = 10;

bool is_level_choice_mode(int mode) {
    return mode >= int(MainScenes::ChooseLevelAdventure) && mode <= int(MainScenes::ChooseLevelChallenge);
}

}  // namespace

Result<LevelCatalogue> LevelCatalogue::from_json(const nlohmann::json& json, std::string_view source) {
    const std::string at(source);
    if (!json.is_object())
        return Error{at + ": expected an object"};
    int format = 0;
    if (Status read = read_int(json, "format", format, at); !read)
        return Error{read.error()};
    if (format != 1)
        return Error{at + ": format: expected 1"};
    LevelCatalogue catalogue;
    int mode = 0;
    for (Status read :
         {read_string(json, "root", catalogue.root, at), read_string(json, "title", catalogue.title, at),
          read_int(json, "mode", mode, at), read_int(json, "columns", catalogue.columns, at)}) {
        if (!read)
            return Error{read.error()};
    }
    if (!is_level_choice_mode(mode))
        return Error{at + ": mode: expected a level-choice screen, 101 to 106"};
    catalogue.mode = MainScenes(mode);
    if (catalogue.columns < 1 || catalogue.columns > kMaxColumns)
        return Error{at + ": columns: expected 1 to " + std::to_string(kMaxColumns)};
    const auto pages = json.find("pages");
    if (pages == json.end() || !pages->is_array())
        return Error{at + ": pages: expected a list"};
    for (size_t p = 0; p < pages->size(); ++p) {
        const nlohmann::json& entry = (*pages)[p];
        const std::string where = at + ": pages[" + std::to_string(p) + "]";
        Page page;
        if (!entry.is_object())
            return Error{where + ": expected an object"};
        for (Status read :
             {read_string(entry, "name", page.name, where), read_string(entry, "title", page.title, where)}) {
            if (!read)
                return Error{read.error()};
        }
        const auto tiles = entry.find("tiles");
        if (tiles == entry.end() || !tiles->is_array())
            return Error{where + ": tiles: expected a list"};
        for (const nlohmann::json& tile : *tiles) {
            if (tile.is_null())
                page.tiles.emplace_back();
            else if (tile.is_string() && !tile.get<std::string>().empty())
                page.tiles.emplace_back(tile.get<std::string>());
            else
                return Error{where + ": tiles: expected level resource names or null"};
        }
        catalogue.pages.push_back(std::move(page));
    }
    return catalogue;
}

Result<LevelCatalogue> LevelCatalogue::load(std::string_view name) {
    Result<std::filesystem::path> file = resolve_resource(std::string(name) + ".json");
    if (!file)
        return Error{file.error()};
    Result<nlohmann::json> json = load_json_file(*file);
    if (!json)
        return Error{json.error()};
    return from_json(*json, file->string());
}

}  // namespace lk::game

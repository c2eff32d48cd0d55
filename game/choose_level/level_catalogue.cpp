/*
 * Turns a screen's JSON file into a LevelCatalogue, checking each value before it is used. load
 * finds and parses the file, then from_json walks it from the header fields to the pages, their
 * tiles and their pictures. The first broken rule ends the reading with an Error that names the
 * place, so a caller gets a whole catalogue or none. Whether the named levels and kinds exist is
 * not checked here; that shows when the screen is built.
 */
#include "game/choose_level/level_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/io/json_io.h"
#include "engine/io/paths.h"

namespace lk::game {

namespace {

constexpr int kMaxColumns = 10;
// An upper bound for plausible numbers only; LevelTilePicture::make finds out whether the kind
// exists.
constexpr int kMaxKindNumber = 9999;

// Relies on the level-choice members of MainScenes having consecutive numbers, with Adventure
// first and Challenge last.
bool is_level_choice_mode(int mode) {
    return mode >= int(MainScenes::ChooseLevelAdventure) && mode <= int(MainScenes::ChooseLevelChallenge);
}

// An image of the game's own: under assets/image/, a drawing, never climbing out.
bool is_image_name(const std::string& name) {
    // "assets/image/item/hammer.svg" passes. Two dots in a row are refused anywhere in the name,
    // so "assets/image/a..b.svg" fails as well as a real parent step.
    return name.starts_with("assets/image/") && name.ends_with(".svg") &&
           name.find("..") == std::string::npos;
}

// The result has two layers: an Error refuses the whole catalogue, while an empty optional is a
// valid answer meaning that the tile has no picture.
Result<std::optional<LevelCatalogue::Picture>> read_picture(const nlohmann::json& entry,
                                                            const std::string& where) {
    using Picture = LevelCatalogue::Picture;
    if (entry.is_null())
        return std::optional<Picture>{};
    // Exactly one key is required, so begin() below is the whole entry and a tile cannot ask for
    // both a plant and an image.
    if (!entry.is_object() || entry.size() != 1)
        return Error{where + ": expected null or an object with one of plant, zombie, image"};
    Picture picture;
    const auto only = entry.begin();
    const std::string& key = only.key();
    const nlohmann::json& value = only.value();
    if (key == "image") {
        // The type test has to come first, because get<std::string>() throws on a value that is
        // not a string.
        if (!value.is_string() || !is_image_name(value.get<std::string>()))
            return Error{where + ": image: expected an .svg under assets/image/"};
        picture.kind = Picture::Kind::Image;
        picture.image = value.get<std::string>();
        return std::optional<Picture>{picture};
    }
    if (key != "plant" && key != "zombie")
        return Error{where + ": " + key + ": expected plant, zombie or image"};
    // The range is tested as long long, before narrowing to int: 4294967298 is refused here,
    // whereas a 32-bit int would turn it into 2. A number written as 2.0 is a float to the JSON
    // library and is refused too.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > kMaxKindNumber)
        return Error{where + ": " + key + ": expected a kind number, 1 to " + std::to_string(kMaxKindNumber)};
    picture.kind = key == "plant" ? Picture::Kind::Plant : Picture::Kind::Zombie;
    picture.number = int(value.get<long long>());
    return std::optional<Picture>{picture};
}

}  // namespace

// Works on parsed JSON and opens no file; source only goes in front of the messages, as in
// "<source>: pages[0]: tiles: expected a list".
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
    // All four reads run while the list is being built; the loop then returns the first failure in
    // the order root, title, mode, columns.
    for (Status read :
         {read_string(json, "root", catalogue.root, at), read_string(json, "title", catalogue.title, at),
          read_int(json, "mode", mode, at), read_int(json, "columns", catalogue.columns, at)}) {
        if (!read)
            return Error{read.error()};
    }
    // Tested as a plain int, so that the cast below only ever yields a level-choice screen.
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
            // A null still adds an empty entry, because a tile's position gives it its number: in
            // [null, "x"] on the first page, "x" is tile 1-2.
            if (tile.is_null())
                page.tiles.emplace_back();
            else if (tile.is_string() && !tile.get<std::string>().empty())
                page.tiles.emplace_back(tile.get<std::string>());
            else
                return Error{where + ": tiles: expected level resource names or null"};
        }
        // Read after the tiles, since the list must match their count. Without the key the vector
        // stays empty, which ChooseLevelScenes::build allows for.
        if (const auto pictures = entry.find("pictures"); pictures != entry.end()) {
            if (!pictures->is_array() || pictures->size() != page.tiles.size())
                return Error{where + ": pictures: expected a list with one entry per tile"};
            for (size_t t = 0; t < pictures->size(); ++t) {
                auto picture = read_picture((*pictures)[t], where + ": pictures[" + std::to_string(t) + "]");
                if (!picture)
                    return Error{picture.error()};
                page.pictures.push_back(std::move(*picture));
            }
        }
        catalogue.pages.push_back(std::move(page));
    }
    return catalogue;
}

// Takes a resource name without its extension and passes the resolved path on as the source, so
// messages name the actual file.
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

/*
 * Turns the JSON of a shopkeeper dialog into a CrazyUlboDialogResource or an error. load() finds a
 * shipped file and passes its JSON to from_json(), which reads both line lists through
 * read_detail(). Callers that already hold the object, such as a level with an inline dialog,
 * start at from_json().
 */
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_resource.h"

#include <cstdint>

#include "engine/io/json_io.h"
#include "game/core/resource_file.h"
#include "game/resources/record_reader.h"

namespace lk::game {

namespace {

using Json = nlohmann::json;
using Detail = CrazyUlboDialogDetailResource;

Result<Detail> read_detail(const Json& json, const std::string& where) {
    Detail line;
    RecordReader reader(json, where);
    reader.read("text", line.text, RecordReader::text());
    reader.read("is_crazy", line.is_crazy, RecordReader::boolean());
    reader.read("is_hand", line.is_hand, RecordReader::boolean());
    // The whole int range is accepted, since a position outside the item list is valid and shows
    // none.
    reader.read("hand_item_id", line.hand_item_id,
                RecordReader::integer(INT32_MIN, INT32_MAX, "expected an item position"));
    reader.read("is_choosed", line.is_choosed, RecordReader::boolean());
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    // Reached only by an accepted line, so a refused one brings its error without extra warnings.
    reader.warn_unknown_keys();
    return line;
}

}  // namespace

Result<CrazyUlboDialogResource> CrazyUlboDialogResource::from_json(const Json& json,
                                                                   const std::string& where) {
    CrazyUlboDialogResource dialog;
    RecordReader reader(json, where);
    // One parser serves both lists, so spoken and idle lines follow the same rules.
    const RecordReader::Parse<std::vector<Detail>> lines = RecordReader::list<Detail>(read_detail);
    reader.read("dialog_detail_list", dialog.dialog_detail_list, lines);
    reader.read("dialog_detail_long_time_idle_list", dialog.dialog_detail_long_time_idle_list, lines);
    reader.read("all_hand_itmes_scene", dialog.all_hand_itmes_scene,
                RecordReader::list<std::string>(RecordReader::text()));
    reader.read("is_enter_up", dialog.is_enter_up, RecordReader::boolean());
    reader.read("is_grab", dialog.is_grab, RecordReader::boolean());
    reader.read("is_long_time_ulbo", dialog.is_long_time_ulbo, RecordReader::boolean());
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    // The list parser checks only that the entries are strings. An empty one is refused here with
    // its position, as in "all_hand_itmes_scene[2]: names no scene".
    for (size_t i = 0; i < dialog.all_hand_itmes_scene.size(); ++i) {
        if (dialog.all_hand_itmes_scene[i].empty())
            return Error{where + ": all_hand_itmes_scene[" + std::to_string(i) + "]: names no scene"};
    }
    reader.warn_unknown_keys();
    return dialog;
}

// "hello" and "hello.json" open the same file, and the completed name is what errors from
// from_json() begin with.
Result<CrazyUlboDialogResource> CrazyUlboDialogResource::load(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(".json"))
        file += ".json";
    Result<Json> json = read_resource_json(file);
    if (!json)
        return Error{json.error()};
    return from_json(*json, file);
}

}  // namespace lk::game

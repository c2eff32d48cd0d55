#pragma once
// LevelDataCodec: reads level files into level records. Shipped levels (res/resources/level_date_resource/
// ..., named without ".json") and the custom levels of the folder "level_game_para" use the same JSON
// format, documented in res/resources/level_date_resource/README.md: one object naming its settings with
// the record's field names, enumerations and kinds by number, every missing setting at its default.
//
// A file is pure data and is checked as it is read. The first broken rule refuses it with an error
// "<file>: <key>: <rule>"; a refused file gives no record, so it never reaches a battle. Unknown keys,
// and the record's fields that are not settings, are ignored with a warning. Kind numbers that are no
// kind are refused (with the registry's warning naming the file).
// Pre-planted entries whose cell is off the lawn (or negative) are left out with a warning.
#include <array>
#include <filesystem>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "game/resources/level_date_resource/level_data_fields.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class LevelDataCodec {
  public:
    // A file may say what it is; any other "type" is refused.
    static constexpr std::string_view kType = "ResourceLevelData";
    static constexpr std::string_view kFolder = "resources/level_date_resource";
    // The shipped record of the two-player battle.
    static constexpr std::string_view kMultiplayerDay =
        "resources/level_date_resource/mode_multiplayer/multiplayer_day";

    // The settings of a level file's text; errors begin with `file`.
    static Result<LevelDataFields> from_json(std::string_view text, std::string_view file);
    // A level file anywhere (a custom level), or a shipped one by its resource name.
    static Result<Ref<ResourceLevelData>> load_file(const std::filesystem::path& path);
    static Result<Ref<ResourceLevelData>> load_resource(std::string_view name);

    // The lawn of a battle scene as (rows, columns), against which a file's cells are checked: the back
    // yard has six lanes, the other battle scenes five; every lawn has nine columns.
    static std::array<int, 2> lawn_row_col(MainScenes battle_scene);
};

}  // namespace lk::game

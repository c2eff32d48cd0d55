#pragma once
// SaveGameCodec: the file form of a round save. One JSON object holds the whole save with its nested
// records inside; each record carries its kind under "type", so a file of any other kind (a level
// record, a progress file, a damaged or foreign file) is refused instead of being half-read:
//   {"type": "ResourceSaveGameMainGame", "curr_game_round": 2, "curr_max_wave": 20, "curr_wave": 19,
//    "day_sun_curr_sun_sum_value": 1250, "card_manager_data": {"curr_sun_value": 75},
//    "lawn_mover_manager_data": {"is_has_all_lawn_mover": [true, false, true, true, true]},
//    "plant_cell_manager_data": null | {
//      "type": "ResourceSaveGamePlantCellManager", "curr_plant_num": {},
//      "tomb_stone_manager_data": {"all_is_tombstone": [[false, true, ...], ...]},
//      "all_plant_cells_datas": [{"type": "ResourceSaveGamePlantCell", "row_col": [0, 3],
//          "is_ladder": false, "can_produce_sun": true,
//          "plant_type_in_cell": [{"slot": 0, "plant": {"plant_type": 1, "curr_hp": 300,
//                                  "is_sleeping": false, "is_imitater_material": false}}, ...]}]}}
// "plant_type_in_cell" is a list of slot entries rather than an object so that it keeps the order in
// which the cell rebuilds its plants (objects are written with sorted keys). Slots are the numbers of
// PlacePlantInCell (0 Norm, 1 Shell, 2 Down, 3 Float); kinds are numbers and must be known kinds.
// Unknown keys are ignored with a warning; the maps of the managers keep every entry.
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

class SaveGameCodec {
  public:
    static constexpr std::string_view kTypeKey = "type";
    static constexpr std::string_view kMainGameType = "ResourceSaveGameMainGame";
    static constexpr std::string_view kPlantCellManagerType = "ResourceSaveGamePlantCellManager";
    static constexpr std::string_view kPlantCellType = "ResourceSaveGamePlantCell";

    // The file's text: tab-indented JSON with sorted keys.
    static std::string encode(const ResourceSaveGameMainGame& save);
    // Refuses a malformed file or one of another type; errors begin with `source`.
    static Result<ResourceSaveGameMainGame> decode(std::string_view text, std::string_view source);
};

}  // namespace lk::game

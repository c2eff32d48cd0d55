#pragma once
// CrazyUlboDialogResource: one whole shopkeeper dialog: the lines he speaks one per click, the lines he
// says at random while he stays, the items he can hold up, and three flags for his animations and his
// leaving. Pure data, shared and read-mostly: the shopkeeper plays it, the battle, the store and the
// garden hold their own records.
//
// JSON form (every key optional, unknown keys ignored with a warning):
//   {"dialog_detail_list": [{"text": "...", "is_crazy": false, "is_hand": true, "hand_item_id": 0,
//                            "is_choosed": false}, ...],
//    "dialog_detail_long_time_idle_list": [...lines...],
//    "all_hand_itmes_scene": ["scenes/..."], "is_enter_up": false, "is_grab": false,
//    "is_long_time_ulbo": false}
// A shipped dialog is such an object in a file under res/ (kFolder); records name it by its resource
// name, with or without the ".json".
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_detail_resource.h"

namespace lk::game {

struct CrazyUlboDialogResource {
    static constexpr std::string_view kFolder = "resources/crazy_ulbo_dialog";

    std::vector<CrazyUlboDialogDetailResource> dialog_detail_list;  // in order, one per left click
    std::vector<CrazyUlboDialogDetailResource> dialog_detail_long_time_idle_list;
    std::vector<std::string> all_hand_itmes_scene;  // scene paths; one of each is built, hidden
    bool is_enter_up = false;                       // animation flags, copied to the shopkeeper
    bool is_grab = false;
    bool is_long_time_ulbo = false;  // he stays after the last line and talks when idle

    bool operator==(const CrazyUlboDialogResource&) const = default;

    // Reads a dialog object; errors begin with `where` and name the key.
    static Result<CrazyUlboDialogResource> from_json(const nlohmann::json& json, const std::string& where);
    // Reads a shipped dialog by its resource name.
    static Result<CrazyUlboDialogResource> load(std::string_view name);
};

}  // namespace lk::game

/*
 * Decides, each time the flag enters the tree, which of two overlaid pictures it shows. New plants
 * take precedence; only without them is the garden data searched, kind by kind and page by page,
 * until the first plant that is due. The result is not refreshed while the flag stays in the tree.
 */
#include "game/start_menu/garden_condition_flag.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/global.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk::game {

GardenConditionFlag::GardenConditionFlag() : TextureRect("GardenConditionFlag") {
    set_texture("res://assets/image/start_menu/garden_flag.svg");
    // Both pictures sit at the same spot, which works because _enter_tree shows at most one of
    // them.
    sprout_ = make_child<TextureRect>("Sprout");
    sprout_->set_texture("res://assets/image/start_menu/garden_flag_sprout.svg");
    sprout_->set_position({14, 8});
    water_ = make_child<TextureRect>("Water");
    water_->set_texture("res://assets/image/start_menu/garden_flag_water.svg");
    water_->set_position({14, 8});
}

std::optional<int64_t> GardenConditionFlag::seconds_of(std::string_view text) {
    return GardenTime::parse(text);
}

bool GardenConditionFlag::some_plant_needs_care(const VariantMap& garden_data, const LocalDateTime& now) {
    // The current time goes through GardenTime like the stored texts, so both are second counts on
    // the same scale.
    const int64_t now_seconds = GardenTime::seconds_of(now);
    for (int k = 0; k < GardenSaveData::kKinds; ++k) {
        const auto kind = E_GardenBgType(k);
        const int64_t pages = GardenSaveData::page_count(garden_data, kind);
        for (int64_t page = 0; page < pages; ++page) {
            const VariantMap* cells = GardenSaveData::page(garden_data, kind, page);
            if (!cells)
                continue;
            for (const auto& [key, value] : *cells) {
                const VariantMap* plant = value.get_map();
                // A cell whose value is no map or an empty map holds no plant to care for.
                if (!plant || plant->empty())
                    continue;
                auto next = plant->find("next_update_time");
                if (next == plant->end())
                    return true;
                const std::string* text = next->second.get_string();
                if (text && text->empty())
                    return true;
                // A value that is no string has no text to parse and so ends in the error branch
                // below, like a malformed date.
                const std::optional<int64_t> due = text ? seconds_of(*text) : std::nullopt;
                if (!due) {
                    print_error("garden flag: a plant's next_update_time \"" + next->second.to_string() +
                                "\" is no date and time; it counts as due");
                    return true;
                }
                // A plant due at exactly this second counts as due.
                if (*due <= now_seconds)
                    return true;
            }
        }
    }
    return false;
}

void GardenConditionFlag::_enter_tree() {
    const Global* global = Global::singleton();
    if (!global) {
        hide();
        return;
    }
    const GlobalGameState& state = global->global_game_state();
    const bool sprout = state.curr_num_new_garden_plant > 0;
    // The scan, with the errors it may print, is skipped when the sprout is shown.
    const bool water = !sprout && some_plant_needs_care(state.garden_data, local_date_time());
    set_visible(sprout || water);
    sprout_->set_visible(sprout);
    water_->set_visible(water);
}

}  // namespace lk::game

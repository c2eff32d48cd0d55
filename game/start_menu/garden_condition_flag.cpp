#include "game/start_menu/garden_condition_flag.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "game/core/global.h"

namespace lk::game {

namespace {

constexpr int kGardenKinds = 3;

int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

int64_t seconds_of(const LocalDateTime& t) {
    return days_from_civil(t.year, unsigned(t.month), unsigned(t.day)) * 86400 + t.hour * 3600 +
           t.minute * 60 + t.second;
}

const VariantMap* map_at(const VariantMap& map, const std::string& key) {
    auto found = map.find(key);
    return found != map.end() ? found->second.get_map() : nullptr;
}

}  // namespace

GardenConditionFlag::GardenConditionFlag() : TextureRect("GardenConditionFlag") {
    set_texture("res://assets/image/start_menu/garden_flag.svg");
    sprout_ = make_child<TextureRect>("Sprout");
    sprout_->set_texture("res://assets/image/start_menu/garden_flag_sprout.svg");
    sprout_->set_position({14, 8});
    water_ = make_child<TextureRect>("Water");
    water_->set_texture("res://assets/image/start_menu/garden_flag_water.svg");
    water_->set_position({14, 8});
}

std::optional<int64_t> GardenConditionFlag::seconds_of(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto field = [&](size_t at, size_t length, int& out) {
        const char* end = text.data() + at + length;
        auto [ptr, ec] = std::from_chars(text.data() + at, end, out);
        return ec == std::errc() && ptr == end;
    };
    LocalDateTime t;
    if (!field(0, 4, t.year) || !field(5, 2, t.month) || !field(8, 2, t.day) || !field(11, 2, t.hour) ||
        !field(14, 2, t.minute) || !field(17, 2, t.second) || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return std::nullopt;
    return lk::game::seconds_of(t);
}

bool GardenConditionFlag::some_plant_needs_care(const VariantMap& garden_data, const LocalDateTime& now) {
    const int64_t now_seconds = lk::game::seconds_of(now);
    for (int kind = 0; kind < kGardenKinds; ++kind) {
        const std::string count_key = "num_bg_page_" + std::to_string(kind);
        auto count = garden_data.find(count_key);
        const int64_t pages = count == garden_data.end() ? 0 : count->second.to_int(0);
        const VariantMap* kind_pages = map_at(garden_data, "第" + std::to_string(kind) + "类背景");
        if (!kind_pages)
            continue;
        for (int64_t page = 0; page < pages; ++page) {
            const VariantMap* cells = map_at(*kind_pages, "第" + std::to_string(page) + "页");
            if (!cells)
                continue;
            for (size_t k = 0; k < cells->size(); ++k) {
                const VariantMap* plant = map_at(*cells, "第" + std::to_string(k) + "个植物格子");
                if (!plant || plant->empty())
                    continue;
                auto next = plant->find("next_update_time");
                if (next == plant->end())
                    return true;
                const std::string* text = next->second.get_string();
                if (text && text->empty())
                    return true;
                const std::optional<int64_t> due = text ? seconds_of(*text) : std::nullopt;
                if (!due) {
                    print_error("garden flag: a plant's next_update_time \"" + next->second.to_string() +
                                "\" is no date and time; it counts as due");
                    return true;
                }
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
    const bool water = !sprout && some_plant_needs_care(state.garden_data, local_date_time());
    set_visible(sprout || water);
    sprout_->set_visible(sprout);
    water_->set_visible(water);
}

}  // namespace lk::game

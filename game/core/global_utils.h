#pragma once
// GlobalUtils: small stateless helpers shared by several subsystems: roof-slope offsets of nodes, number
// and time texts, products and sums, list padding, the side of a card's kind, a one-shot timer factory,
// and the game's way of meeting a broken data assumption (report it and go on).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/canvas_item.h"
#include "engine/render/node_2d.h"
#include "engine/time/timer.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class GlobalUtils {
  public:
    // When the condition fails: the message on the error log, and false, so the caller takes its
    // fallback. Where the game's data breaks an assumption it relies on, it never stops.
    static bool assert_or_report(bool condition, std::string_view message);

    // A lawn cell on the roof stands above or below its row's line: moves the node up by the cell's
    // vertical offset in its parent. Nothing moves without a cell or when the offset is 0.
    static void update_plant_cell_slope_y(const CanvasItem* plant_cell, Node2D* node);
    // The same for every node, except on the stairs (Global's is_stair) and for a node named
    // "HurtBoxDetection".
    static void update_plant_cell_slope_y_array(const CanvasItem* plant_cell, std::span<Node2D* const> nodes);

    // "1,234,567"; "-1,234".
    static std::string format_number_with_commas(int64_t number);

    // Kinds (any enumeration) by number, as the console lists them: "[1, 0, 3]".
    template <class Kinds>
    static std::string kinds_text(const Kinds& kinds) {
        std::string text = "[";
        for (const auto& kind : kinds)
            text += (text.size() > 1 ? ", " : "") + std::to_string(int(kind));
        return text + "]";
    }

    // The product of all values; 1.0 for an empty map.
    template <class Map>
    static double get_dic_product(const Map& map) {
        double product = 1.0;
        for (const auto& [key, value] : map)
            product *= double(value);
        return product;
    }

    static double sum_arr(std::span<const double> values);

    // Plant when the plant kind is not Null, else Zombie when the zombie kind is not Null, else Null.
    static CharacterType get_character_type(PlantType plant_type, ZombieType zombie_type);

    // Appends pad_value until the list holds at least target_size entries; returns the list.
    template <class T>
    static std::vector<T>& pad_array(std::vector<T>& list, size_t target_size, const T& pad_value = T{}) {
        if (list.size() < target_size)
            list.resize(target_size, pad_value);
        return list;
    }

    // A one-shot timer, not started, child of owner, calling callback when it runs out; wait_time is
    // set only when it is not 0 (callers start it with their own duration).
    static Timer* create_new_timer_once(Node* owner, std::function<void()> callback, double wait_time = 0.0);

    // The local date and time, "2025-11-30 14:05:09".
    static std::string get_curr_time();

    // The number of flags on the wave bar: one per ten waves. A wave count that is not a multiple of 10
    // is reported ("当前波数不为10的倍数") and gives the whole tens; a count below 10 gives none.
    static int get_flag_count_from_wave(int wave_num);
};

}  // namespace lk::game

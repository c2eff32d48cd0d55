#pragma once
// The frame the battle's banks share: the stretching background, the counter box with its icon and
// number, and the row the card slots stand in. The sun bank and the coin bank differ only in sizes,
// pictures and names.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/control.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"

namespace lk::game::bank_frame {

struct Counter {
    std::string box_name;
    std::string_view box_picture;
    double box_width;
    std::string icon_name;
    std::string_view icon_picture;
    double icon_scale;
    std::string value_name;
};

void add_background(Control& bank, std::string_view picture);
// The counter box at the bank's top left; returns its number's label.
Label* add_counter(Control& bank, const Counter& counter);
HBoxContainer* add_card_row(Control& bank, double left, double slot_width);
// Empties the row and lays n empty slots in it, the new slots in row order.
void lay_empty_slots(HBoxContainer& row, std::vector<Control*>& slots, int n);
// Resizes the bank and its background.
void fit(Control& bank, Vector2 size);

}  // namespace lk::game::bank_frame

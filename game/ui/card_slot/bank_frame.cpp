/*
 * Builds the common parts of a bank with functions that keep no state: each works on the control
 * or row passed in, and the caller keeps the returned pointers. lay_empty_slots and fit can be
 * called again when the number of slots changes.
 */
#include "game/ui/card_slot/bank_frame.h"

#include "engine/render/sprite_2d.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/all_cards/card_base.h"

namespace lk::game::bank_frame {

namespace {
constexpr std::string_view kEmptySlot = "assets/image/card/card_slot_empty.svg";
constexpr double kCounterHeight = 75.0;
}  // namespace

void add_background(Control& bank, std::string_view picture) {
    auto* background = bank.make_child<TextureRect>("Background");
    background->set_texture(picture);
    background->set_expand(true);
    background->set_mouse_filter(Control::MouseFilter::Ignore);
}

Label* add_counter(Control& bank, const Counter& counter) {
    // The counter keeps its own picture: the bank's background stretches with the number of slots.
    auto* box = bank.make_child<TextureRect>(counter.box_name);
    box->set_texture(counter.box_picture);
    box->set_rect({{6.0, 6.0}, {counter.box_width, kCounterHeight}});
    box->set_expand(true);
    box->set_mouse_filter(Control::MouseFilter::Ignore);
    auto* icon = box->make_child<Sprite2D>(counter.icon_name);
    icon->set_texture(counter.icon_picture);
    // A box 62 wide puts the icon at x = 31 and, below, a label 54 wide with a margin of 4 on each
    // side.
    icon->set_position({counter.box_width / 2.0, 27.0});
    icon->set_scale({counter.icon_scale, counter.icon_scale});
    auto* value = box->make_child<Label>(counter.value_name);
    value->set_rect({{4.0, 54.0}, {counter.box_width - 8.0, 17.0}});
    value->set_font_size(13);
    value->set_font_color({0.17f, 0.13f, 0.09f, 1.0f});
    value->set_horizontal_alignment(HorizontalAlignment::Center);
    value->set_vertical_alignment(VerticalAlignment::Center);
    value->set_mouse_filter(Control::MouseFilter::Ignore);
    return value;
}

HBoxContainer* add_card_row(Control& bank, double left, double slot_width) {
    auto* row = bank.make_child<HBoxContainer>("CardUiList");
    row->set_position({left, 8.0});
    // Cards take CardBase::kSize.x of each step and the gap is the rest, so neighbouring slots
    // start slot_width apart.
    row->set_separation(slot_width - CardBase::kSize.x);
    row->set_mouse_filter(Control::MouseFilter::Ignore);
    return row;
}

void lay_empty_slots(HBoxContainer& row, std::vector<Control*>& slots, int n) {
    // The old slots go at once, so the row never holds both sets, and any pointer a caller kept to
    // one is dead. With n = 0 the row stays empty.
    for (Control* slot : slots)
        slot->free_now();
    slots.clear();
    for (int i = 0; i < n; ++i) {
        auto* slot = row.make_child<TextureRect>("CardPlaceholder" + std::to_string(i));
        slot->set_texture(kEmptySlot);
        slot->set_custom_minimum_size(CardBase::kSize);
        slot->set_mouse_filter(Control::MouseFilter::Ignore);
        slots.push_back(slot);
    }
}

void fit(Control& bank, Vector2 size) {
    bank.set_size(size);
    // Finds the node by the name add_background gave it; without one only the bank is resized.
    if (auto* background = bank.get_node_as<Control>("Background"))
        background->set_size(size);
}

}  // namespace lk::game::bank_frame

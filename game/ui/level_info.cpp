/*
 * Prepares a styled label that stays hidden until set_round fills and shows it; nothing here hides
 * it again.
 */
#include "game/ui/level_info.h"

#include <string>

namespace lk::game {

LevelInfo::LevelInfo() : Control("LevelInfo") {
    set_position(kPosition);
    set_mouse_filter(MouseFilter::Ignore);
    round_label_ = make_child<Label>("RoundLabel");
    round_label_->set_font_size(18);
    round_label_->set_font_color({1.0f, 0.93f, 0.55f, 1.0f});
    round_label_->set_outline_size(3);
    round_label_->set_outline_color({0.25f, 0.15f, 0.05f, 1.0f});
    round_label_->set_mouse_filter(MouseFilter::Ignore);
    round_label_->set_visible(false);
}

void LevelInfo::set_round(int round) {
    // The number is printed as given, without a range check, and a later call replaces the text.
    round_label_->set_text("当前为第" + std::to_string(round) + "轮");
    round_label_->set_visible(true);
}

}  // namespace lk::game

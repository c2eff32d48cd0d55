/*
 * Builds a flag from a fixed pole and a separate cloth; raising or lowering moves only the cloth,
 * at once and without a glide.
 */
#include "game/ui/flag_progress_bar_flag.h"

namespace lk::game {

FlagProgressBarFlag::FlagProgressBarFlag() : Control("FlagProgressBarFlag") {
    set_mouse_filter(MouseFilter::Ignore);
    auto* pole = make_child<TextureRect>("Pole");
    pole->set_texture("res://assets/image/ui/flag_meter_pole.svg");
    pole->set_position({0.0, -8.0});
    flag_ = make_child<TextureRect>("Flag");
    flag_->set_texture("res://assets/image/ui/flag_meter_flag.svg");
    flag_->set_position({4.0, 0.0});
}

void FlagProgressBarFlag::set_raised(bool raised) {
    raised_ = raised;
    // Keeps the x of 4.0 given in the constructor, so the cloth stays in line with its pole.
    flag_->set_position({flag_->position().x, raised ? kRaisedY : 0.0});
}

}  // namespace lk::game

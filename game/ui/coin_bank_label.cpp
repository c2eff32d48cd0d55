/*
 * Shows the coin total and hides itself after a quiet spell. A change signal from the game state
 * and direct calls both end in update_label, which reads the total afresh, shows the counter and
 * starts the hide timer.
 */
#include "game/ui/coin_bank_label.h"

#include "game/core/global.h"
#include "game/core/global_utils.h"
#include "game/ui/ui_look.h"

namespace lk::game {

CoinBankLabel::CoinBankLabel() : Control("CoinBankLabel") {
    set_size(kSize);
    // The counter, its picture and its text all ignore the mouse, so clicks are not caught by this
    // strip of the screen.
    set_mouse_filter(MouseFilter::Ignore);
    auto* picture = make_child<TextureRect>("CoinBank");
    picture->set_texture("assets/image/ui/coin_bank.svg");
    picture->set_expand(true);
    picture->set_size(kSize);
    picture->set_mouse_filter(MouseFilter::Ignore);
    label_ = picture->make_child<Label>("LabelCoinValue");
    label_->set_rect({{44.0, 8.0}, {106.0, 28.0}});
    label_->set_horizontal_alignment(HorizontalAlignment::Center);
    label_->set_vertical_alignment(VerticalAlignment::Center);
    UiLook::dress_text(*label_, UiLook::kTextFontSize);
    label_->set_mouse_filter(MouseFilter::Ignore);
    timer_auto_hide_ = make_child<Timer>("TimerAutoHide");
    timer_auto_hide_->set_wait_time(kAutoHideTime);
    timer_auto_hide_->set_one_shot(true);
    timer_auto_hide_->timeout.connect(this, [this] { hide(); });
    marker_2d_coin_target_ = make_child<Node2D>("Marker2DCoinTarget");
    marker_2d_coin_target_->set_position({22.0, 22.0});
}

void CoinBankLabel::_ready() {
    if (Global* global = Global::singleton())
        global->global_game_state().coin_value_changed.connect(this, [this](int64_t) { update_label(); });
    update_label();
}

void CoinBankLabel::update_label() {
    show();
    const Global* global = Global::singleton();
    // Without a Global the counter reads "$0"; a total of 1234567 reads "$1,234,567".
    const int64_t coins = global ? global->global_game_state().coin_value() : 0;
    label_->set_text("$" + GlobalUtils::format_number_with_commas(coins));
    // Outside the tree the timer is left alone. With changes at 0 s and 2 s, the counter hides at
    // 5 s.
    if (auto_hide && is_inside_tree())
        timer_auto_hide_->start();
}

Vector2 CoinBankLabel::coin_target_for(const CanvasItem& canvas) const {
    // The marker is first taken to screen coordinates, the space both canvases share, and then
    // back through the given item's canvas.
    const Vector2 on_screen = marker_2d_coin_target_->get_screen_transform().origin;
    return canvas.get_canvas_transform().affine_inverse().xform(on_screen);
}

}  // namespace lk::game

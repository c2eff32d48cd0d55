/*
 * Gates clicks on one flag: choosing sets it and shows the mask, cancelling clears both, and a
 * press emits signal_card_click only while it is clear.
 */
#include "game/ui/all_cards/card_imitater.h"

namespace lk::game {

void CardImitater::_on_button_pressed() {
    if (!is_be_choosed_imitater_)
        signal_card_click.emit();
}

void CardImitater::imitater_card_be_choosed() {
    if (mask_)
        mask_->set_visible(true);
    is_be_choosed_imitater_ = true;
}

void CardImitater::imitater_card_be_choosed_cancal() {
    if (mask_)
        mask_->set_visible(false);
    is_be_choosed_imitater_ = false;
}

}  // namespace lk::game

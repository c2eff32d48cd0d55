#pragma once
// CardImitater: the seed chooser's one imitater card. A click opens the imitater panel (through
// signal_card_click) unless an imitater card already sits in the bank; while one does, the card shows
// its mask and ignores clicks.
#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardImitater : public Card {
  public:
    bool is_be_choosed_imitater() const { return is_be_choosed_imitater_; }

    void _on_button_pressed() override;
    void imitater_card_be_choosed();
    void imitater_card_be_choosed_cancal();

  private:
    bool is_be_choosed_imitater_ = false;
};

}  // namespace lk::game

#pragma once
// CardSlotCandidate: the seed chooser panel. It holds a cell for every plant card of the table in
// table order, showing the cells of the profile's plant kinds; a cell's card hides itself when the
// profile has not unlocked it, and the cell then shows only the kind's picture and cost. A click on a
// card is reported through signal_card_clicked; the start button through signal_start.
#include <map>

#include "engine/core/signal.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardSlotCandidate : public TextureRect {
  public:
    static constexpr Vector2 kOpen{0.0, 89.0};
    static constexpr Vector2 kClosed{0.0, 615.0};
    static constexpr int kColumns = 8;

    CardSlotCandidate();

    // The cell that holds the card of the kind while it is not in the bank, or null.
    Control* cell_of(PlantType kind) const;
    Card* card_of(PlantType kind) const;

    Signal<Card*> signal_card_clicked;
    Signal<> signal_start;

  private:
    GridContainer* page_;
    std::map<PlantType, Control*> cells_;
    std::map<PlantType, Card*> cards_;
};

}  // namespace lk::game

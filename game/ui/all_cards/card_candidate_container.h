#pragma once
// CardCandidateContainer: a cell of the seed chooser. It holds one card (init_card_in_seed_chooser)
// and shows, behind it, a faded copy of the card's picture with the card's cost, which stay in view
// while the card itself travels to the bank and back, and which alone show when the card is hidden
// (locked, or forbidden in this level).
#include <memory>

#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardCandidateContainer : public CardBase {
  public:
    static constexpr float kPictureAlpha = 0.45f;

    CardCandidateContainer();

    Card* card() const { return card_; }
    // Takes the card as its child and its card, and keeps its picture and cost.
    Card* init_card_in_seed_chooser(std::unique_ptr<Card> curr_card);

  private:
    Card* card_ = nullptr;
};

}  // namespace lk::game

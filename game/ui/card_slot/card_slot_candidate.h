#pragma once
// CardSlotCandidate: the seed chooser panel. It holds a cell for every plant card of the table in
// table order, showing the cells of the profile's plant kinds; a cell's card hides itself when the
// profile has not unlocked it, and the cell then shows only the kind's picture and cost. A click on a
// card is reported through signal_card_clicked; the start button through signal_start. The cells fill
// pages of kCellsPerPage; only pages with a shown cell are offered, one at a time, stepped through (and
// wrapping) with the page buttons, the label reading "page/pages" ("0/0" with none).
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardSlotCandidate : public TextureRect {
  public:
    static constexpr Vector2 kOpen{0.0, 89.0};
    static constexpr Vector2 kClosed{0.0, 615.0};
    static constexpr int kColumns = 8;
    static constexpr int kCellsPerPage = 32;

    CardSlotCandidate();

    // The cell that holds the card of the kind while it is not in the bank, or null.
    Control* cell_of(PlantType kind) const;
    Card* card_of(PlantType kind) const;

    // Shows the page n pages on from the one on view; nothing without a shown page.
    void change_page(int change_num = 1);
    int curr_page() const { return curr_page_; }
    int shown_page_count() const { return int(all_show_page_.size()); }
    std::string page_label() const;

    Signal<Card*> signal_card_clicked;
    Signal<> signal_start;

  private:
    GridContainer* add_page();
    void find_shown_pages();

    Control* all_card_page_;
    Label* label_page_;
    std::vector<GridContainer*> all_card_page_array_;
    std::vector<GridContainer*> all_show_page_;
    int curr_page_ = 0;
    std::map<PlantType, Control*> cells_;
    std::map<PlantType, Card*> cards_;
};

}  // namespace lk::game

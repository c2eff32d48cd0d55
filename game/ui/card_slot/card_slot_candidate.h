#pragma once
// CardSlotCandidate: the seed chooser panel. It holds a cell for every plant card of the table in
// table order, showing the cells of the profile's plant kinds; a cell's card hides itself when the
// profile has not unlocked it, and the cell then shows only the kind's picture and cost: that kind
// cannot be chosen. Zombie cells follow on pages of their own, all hidden until show_all_zombie_cards;
// only a zombie side's chooser shows them, so they are built the first time a zombie cell, card or page
// is asked for.
// The cells fill pages of kCellsPerPage; only pages with a shown cell are offered, one at a time,
// stepped through (and wrapping) with the page buttons, the label reading "page/pages" ("0/0" with
// none).
//
// The imitater card ("CardImitater" in "ImitaterBG") opens the imitater panel ("AllImitaterCard"):
// pages of the profile's plant kinds as imitater cards, with their own page buttons and a close
// button. A click on a chooser card is reported through signal_card_clicked, on an imitater cell's card
// through signal_imitater_card_clicked; the start, re-choose and cancel-all buttons through signal_start,
// signal_re_choose and signal_cancel_all. The panel is a second copy of every card and few players open
// it, so it is built the first time it opens or one of its cells is asked for.
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/all_cards/card.h"
#include "game/ui/all_cards/card_imitater.h"

namespace lk::game {

class CardCandidateContainer;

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
    // The same for a zombie kind (builds the zombie cells by asking).
    Control* cell_of(ZombieType kind);
    Card* card_of(ZombieType kind);
    // The same in the imitater panel (built by asking).
    Control* imitater_cell_of(PlantType kind);
    Card* imitater_card_of(PlantType kind);
    // The cell a chooser or imitater card belongs to.
    Control* home_of(const Card& card) const;
    CardImitater* card_imitater() const { return card_imitater_; }

    // Shows the page n pages on from the one on view; nothing without a shown page.
    void change_page(int change_num = 1);
    void change_page_imitater(int change_num = 1);
    int curr_page() const { return pages_.curr; }
    // The page of cells on show, or null without a shown page.
    GridContainer* page_on_show() const;
    int shown_page_count() const { return int(pages_.shown.size()); }
    int curr_page_imitater() { return imitater_panel().curr; }
    int shown_page_count_imitater() { return int(imitater_panel().shown.size()); }
    std::string page_label() const;
    void show_all_zombie_cards();
    // Hides every plant cell and the imitater card (the zombie side's chooser offers zombies only).
    void hide_all_plant_cards();
    // The kind's card can be taken neither itself nor as an imitater copy.
    void forbid_plant_kind(PlantType kind);
    const std::map<PlantType, Card*>& plant_cards() const { return cards_; }
    const std::map<ZombieType, Card*>& zombie_cards();
    // The card's clicks no longer reach signal_card_clicked.
    void disconnect_click(Card& card);

    void imitater_card_slot_appear();
    void imitater_card_slot_disappear();
    bool is_imitater_panel_open() const;
    // The panel closes and the imitater card is marked as taken, or unmarked.
    void imitater_be_choosed();
    void imitater_be_choosed_cancel();

    Signal<Card*> signal_card_clicked;
    Signal<Card*> signal_imitater_card_clicked;
    Signal<> signal_start;
    Signal<> signal_re_choose;
    Signal<> signal_cancel_all;

  private:
    struct Pages {
        Control* container = nullptr;
        std::vector<GridContainer*> all;
        std::vector<GridContainer*> shown;
        int curr = 0;
        int cells = 0;  // positions taken, counting from the first page
    };

    // A cell holding the card, on the next position of the pages; hidden when `shown` is false.
    CardCandidateContainer* add_cell(Pages& pages, std::unique_ptr<Card> card, bool shown);
    // A cell of the chooser's own pages, its card's clicks reported through signal_card_clicked.
    CardCandidateContainer* add_chooser_cell(std::unique_ptr<Card> card, bool shown);
    static GridContainer* add_page(Pages& pages);
    // Finds the pages with a shown cell again and shows the first.
    void find_shown_pages(Pages& pages);
    static void step(Pages& pages, int change_num);
    Button* add_button(Control& parent, std::string name, std::string text, Rect2 rect);
    void add_card_imitater();
    // The imitater panel's pages, built on first use (none without an imitater card).
    Pages& imitater_panel();
    void build_imitater_panel();
    // The zombie cells, built on first use after the plant cells' pages.
    const std::map<ZombieType, Control*>& zombie_cells();
    void build_zombie_cells();

    Pages pages_;
    Pages imitater_pages_;
    Label* label_page_;
    std::vector<PlantType> owned_;
    std::vector<PlantType> forbidden_;
    TextureRect* all_imitater_card_ = nullptr;
    CardImitater* card_imitater_ = nullptr;
    std::map<PlantType, Control*> cells_;
    std::map<PlantType, Card*> cards_;
    std::map<ZombieType, Control*> zombie_cells_;
    std::map<ZombieType, Card*> zombie_cards_;
    bool zombie_cells_built_ = false;
    std::map<const Card*, ConnectionId> click_links_;
    std::map<PlantType, Control*> imitater_cells_;
    std::map<PlantType, Card*> imitater_cards_;
};

}  // namespace lk::game

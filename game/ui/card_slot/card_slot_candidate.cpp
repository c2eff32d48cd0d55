/*
 * Builds the seed chooser's cells from the cards AllCards makes and pages through them. The
 * constructor lays out the plant cells and buttons at once; zombie cells and the imitater panel
 * are built by the getters that first need them. Both sets of pages run through the same add_cell,
 * find_shown_pages and step, told apart by the Pages passed in. Each card is handed over to its
 * cell, and the maps keep plain pointers for lookup by kind. The list of shown pages is stored, so
 * find_shown_pages has to run again after cells are shown or hidden.
 */
#include "game/ui/card_slot/card_slot_candidate.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/all_cards/card_candidate_container.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {
constexpr Vector2 kSize{520.0, 420.0};
constexpr Vector2 kPageAt{20.0, 40.0};
constexpr Rect2 kImitaterBg{{10.0, 345.0}, {56.0, 72.0}};
constexpr Rect2 kImitaterPanel{{8.0, 8.0}, {504.0, 404.0}};
constexpr Vector2 kImitaterPageAt{17.0, 36.0};

// Gives null for a kind without an entry. operator[] would insert a null entry instead, and could
// not be used on the const maps.
template <class Kind>
Control* find_in(const std::map<Kind, Control*>& cells, Kind kind) {
    auto it = cells.find(kind);
    return it == cells.end() ? nullptr : it->second;
}

template <class Kind>
Card* find_in(const std::map<Kind, Card*>& cards, Kind kind) {
    auto it = cards.find(kind);
    return it == cards.end() ? nullptr : it->second;
}
}  // namespace

CardSlotCandidate::CardSlotCandidate() : TextureRect("CardSlotCandidate") {
    set_texture("assets/image/card/card_chooser_panel.svg");
    set_expand(true);
    set_size(kSize);
    set_position(kClosed);
    pages_.container = make_child<Control>("AllCardPage");
    pages_.container->set_position(kPageAt);
    pages_.container->set_mouse_filter(MouseFilter::Ignore);
    const Global* global = Global::singleton();
    // Copied once here, and the imitater panel reads the same copy when it is built later, so both
    // offer the same kinds. Without a Global the default kinds stand in.
    owned_ = global ? global->global_game_state().curr_plant : GlobalGameState::default_curr_plant();
    // Walks the table and not owned_, so cells follow table order and a kind listed twice in
    // owned_ gets no second cell.
    for (PlantType kind : AllCards::plant_kinds()) {
        if (std::find(owned_.begin(), owned_.end(), kind) == owned_.end())
            continue;
        std::unique_ptr<Card> card = AllCards::make_plant_card(kind);
        if (!card)
            continue;
        // The pointer is taken before the move in the next statement, which leaves card empty.
        cards_[kind] = card.get();
        cells_[kind] = add_chooser_cell(std::move(card), true);
    }
    label_page_ = make_child<Label>("LabelPage");
    label_page_->set_rect({{394.0, 366.0}, {56.0, 30.0}});
    label_page_->set_horizontal_alignment(HorizontalAlignment::Center);
    label_page_->set_vertical_alignment(VerticalAlignment::Center);
    UiLook::dress_title(*label_page_, UiLook::kButtonFontSize);
    add_button(*this, "PrevPage", "<", {{356.0, 366.0}, {36.0, 30.0}})->pressed.connect(this, [this] {
        change_page(-1);
    });
    add_button(*this, "NextPage", ">", {{452.0, 366.0}, {36.0, 30.0}})->pressed.connect(this, [this] {
        change_page(1);
    });
    // Has to follow both the plant cells, whose visibility decides the pages, and label_page_,
    // whose text it writes.
    find_shown_pages(pages_);
    add_button(*this, "ReCardButton", "重选", {{74.0, 366.0}, {76.0, 30.0}})->pressed.connect(this, [this] {
        signal_re_choose.emit();
    });
    add_button(*this, "CancalCardButton", "清空", {{156.0, 366.0}, {76.0, 30.0}})
        ->pressed.connect(this, [this] { signal_cancel_all.emit(); });
    add_button(*this, "StartButton", "开始", {{238.0, 360.0}, {110.0, 44.0}})->pressed.connect(this, [this] {
        signal_start.emit();
    });
    add_card_imitater();
}

Button* CardSlotCandidate::add_button(Control& parent, std::string name, std::string text, Rect2 rect) {
    auto* button = parent.make_child<Button>(std::move(name));
    button->set_text(std::move(text));
    UiLook::dress_button(*button);
    button->set_rect(rect);
    return button;
}

void CardSlotCandidate::add_card_imitater() {
    std::unique_ptr<CardImitater> imitater = AllCards::make_card_imitater();
    if (!imitater)
        return;
    auto* place = make_child<TextureRect>("ImitaterBG");
    place->set_texture("assets/image/card/card_slot_empty.svg");
    place->set_expand(true);
    place->set_rect(kImitaterBg);
    place->set_mouse_filter(MouseFilter::Ignore);
    card_imitater_ = place->add_child(std::move(imitater));
    // Half of the size difference on each axis centres the card in its slot.
    card_imitater_->set_position((kImitaterBg.size - CardBase::kSize) / 2.0);
    card_imitater_->signal_card_click.connect(this, [this] { imitater_card_slot_appear(); });
}

// Without an imitater card nothing is built and the Pages stay empty, so the page count is 0 and
// stepping does nothing.
CardSlotCandidate::Pages& CardSlotCandidate::imitater_panel() {
    if (card_imitater_ && !all_imitater_card_)
        build_imitater_panel();
    return imitater_pages_;
}

void CardSlotCandidate::build_imitater_panel() {
    all_imitater_card_ = make_child<TextureRect>("AllImitaterCard");
    all_imitater_card_->set_texture("assets/image/card/imitater_panel.svg");
    all_imitater_card_->set_expand(true);
    all_imitater_card_->set_rect(kImitaterPanel);
    // The page containers ignore the mouse, but the panel itself stops it, so a click on it does
    // not go through to the chooser cells it covers.
    all_imitater_card_->set_mouse_filter(MouseFilter::Stop);
    auto* title = all_imitater_card_->make_child<Label>("Title");
    title->set_rect({{0.0, 4.0}, {kImitaterPanel.size.x, 28.0}});
    title->set_text("模仿者");
    title->set_horizontal_alignment(HorizontalAlignment::Center);
    UiLook::dress_title(*title, UiLook::kButtonFontSize);
    imitater_pages_.container = all_imitater_card_->make_child<Control>("AllCardPageImitater");
    imitater_pages_.container->set_position(kImitaterPageAt);
    imitater_pages_.container->set_mouse_filter(MouseFilter::Ignore);
    for (PlantType kind : AllCards::plant_kinds()) {
        // The imitater cannot copy itself, so its own kind gets no cell here.
        if (kind == PlantType::P999Imitater || std::find(owned_.begin(), owned_.end(), kind) == owned_.end())
            continue;
        std::unique_ptr<Card> card = AllCards::make_plant_card(kind, true);
        if (!card)
            continue;
        Card* placed = card.get();
        imitater_cells_[kind] = add_cell(imitater_pages_, std::move(card), true);
        imitater_cards_[kind] = placed;
        // After the card's own showing, which follows its unlock only.
        if (std::find(forbidden_.begin(), forbidden_.end(), kind) != forbidden_.end())
            placed->set_visible(false);
        // This connection is not kept in click_links_, so disconnect_click leaves imitater copies
        // as they are.
        placed->signal_card_click.connect(this,
                                          [this, placed] { signal_imitater_card_clicked.emit(placed); });
    }
    find_shown_pages(imitater_pages_);
    add_button(*all_imitater_card_, "PrevPageImitater", "<", {{150.0, 360.0}, {36.0, 30.0}})
        ->pressed.connect(this, [this] { change_page_imitater(-1); });
    add_button(*all_imitater_card_, "NextPageImitater", ">", {{200.0, 360.0}, {36.0, 30.0}})
        ->pressed.connect(this, [this] { change_page_imitater(1); });
    add_button(*all_imitater_card_, "CloseImitater", "关闭", {{300.0, 360.0}, {90.0, 30.0}})
        ->pressed.connect(this, [this] { imitater_card_slot_disappear(); });
    all_imitater_card_->set_visible(false);
}

const std::map<ZombieType, Control*>& CardSlotCandidate::zombie_cells() {
    if (!zombie_cells_built_)
        build_zombie_cells();
    return zombie_cells_;
}

// Rounds the count of taken positions up to whole pages first: 40 plant cells fill two pages, the
// count goes from 40 to 64, and since 64 % 32 is 0 the first zombie cell opens a third page. The
// page list is not refreshed here; show_all_zombie_cards does that once the cells are visible.
void CardSlotCandidate::build_zombie_cells() {
    // A flag and not a test for an empty map, so a table that yields no zombie card is not walked
    // again on every call.
    zombie_cells_built_ = true;
    // Zombie cards start on a page of their own, after every plant cell, and all start hidden, so
    // building them late changes neither the pages on offer nor the one on show.
    pages_.cells = int(pages_.all.size()) * kCellsPerPage;
    for (ZombieType kind : AllCards::zombie_kinds()) {
        std::unique_ptr<Card> card = AllCards::make_zombie_card(kind);
        if (!card)
            continue;
        zombie_cards_[kind] = card.get();
        zombie_cells_[kind] = add_chooser_cell(std::move(card), false);
    }
}

// The connection id is kept under the card's address, which is how disconnect_click later finds
// the one link to cut.
CardCandidateContainer* CardSlotCandidate::add_chooser_cell(std::unique_ptr<Card> card, bool shown) {
    Card* placed = card.get();
    CardCandidateContainer* cell = add_cell(pages_, std::move(card), shown);
    click_links_[placed] =
        placed->signal_card_click.connect(this, [this, placed] { signal_card_clicked.emit(placed); });
    return cell;
}

// A new page opens whenever the positions taken so far are a multiple of kCellsPerPage: the 33rd
// cell finds 32 taken and starts the second page. Hidden cells take up a position too.
CardCandidateContainer* CardSlotCandidate::add_cell(Pages& pages, std::unique_ptr<Card> card, bool shown) {
    if (pages.cells % kCellsPerPage == 0 || pages.all.empty())
        add_page(pages);
    ++pages.cells;
    auto* cell = pages.all.back()->make_child<CardCandidateContainer>();
    cell->init_card_in_seed_chooser(std::move(card));
    cell->set_visible(shown);
    return cell;
}

// Named by the number of pages before it, so the first is "Page0". It stays hidden until
// find_shown_pages or step shows it.
GridContainer* CardSlotCandidate::add_page(Pages& pages) {
    auto* page = pages.container->make_child<GridContainer>("Page" + std::to_string(pages.all.size()));
    page->set_columns(kColumns);
    page->set_separation(10.0, 8.0);
    page->set_mouse_filter(MouseFilter::Ignore);
    page->set_visible(false);
    pages.all.push_back(page);
    return page;
}

// Starts again at the first shown page, whichever was on view before. A page counts by its cells
// and not their cards, so one whose cards are all hidden is still offered.
void CardSlotCandidate::find_shown_pages(Pages& pages) {
    pages.shown.clear();
    for (GridContainer* page : pages.all) {
        page->set_visible(false);
        const auto& cells = page->children();
        // The page itself was hidden just above, so this relies on visible() giving the cell's own
        // flag and not whether it can be seen on screen.
        if (std::any_of(cells.begin(), cells.end(), [](Node* cell) {
                auto* drawn = dynamic_cast<CanvasItem*>(cell);
                return drawn && drawn->visible();
            }))
            pages.shown.push_back(page);
    }
    pages.curr = 0;
    if (!pages.shown.empty())
        pages.shown.front()->set_visible(true);
    // Only the chooser's own pages have a label; the imitater panel's do not.
    if (&pages == &pages_)
        label_page_->set_text(page_label());
}

std::string CardSlotCandidate::page_label() const {
    if (pages_.shown.empty())
        return "0/0";
    return std::to_string(pages_.curr + 1) + "/" + std::to_string(pages_.shown.size());
}

void CardSlotCandidate::step(Pages& pages, int change_num) {
    const int n = int(pages.shown.size());
    if (n == 0)
        return;
    pages.shown[size_t(pages.curr)]->set_visible(false);
    // In C++ the remainder of a negative number is negative, hence the added n. With 3 pages,
    // going back from page 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last page.
    pages.curr = ((pages.curr + change_num) % n + n) % n;
    pages.shown[size_t(pages.curr)]->set_visible(true);
}

void CardSlotCandidate::change_page(int change_num) {
    step(pages_, change_num);
    label_page_->set_text(page_label());
}

void CardSlotCandidate::change_page_imitater(int change_num) {
    step(imitater_panel(), change_num);
}

void CardSlotCandidate::show_all_zombie_cards() {
    for (auto& [kind, cell] : zombie_cells())
        cell->set_visible(true);
    find_shown_pages(pages_);
}

GridContainer* CardSlotCandidate::page_on_show() const {
    if (pages_.shown.empty())
        return nullptr;
    return pages_.shown[size_t(pages_.curr)];
}

// May run before or after show_all_zombie_cards, as each touches its own cells and then finds the
// pages again.
void CardSlotCandidate::hide_all_plant_cards() {
    for (auto& [kind, cell] : cells_)
        cell->set_visible(false);
    // Looked up by name, and null when no imitater card could be made.
    if (auto* imitater = get_node_as<Control>("ImitaterBG"))
        imitater->set_visible(false);
    find_shown_pages(pages_);
}

// The kind is recorded first, so a panel built later hides its copy as well. Only the card is
// hidden, not its cell, so the pages on offer stay the same.
void CardSlotCandidate::forbid_plant_kind(PlantType kind) {
    forbidden_.push_back(kind);
    if (Card* card = card_of(kind))
        card->set_visible(false);
    if (Card* copy = find_in(imitater_cards_, kind))
        copy->set_visible(false);
}

// Cuts only the chooser's own link; other listeners to the card's click stay connected. A second
// call for the same card finds no link and does nothing.
void CardSlotCandidate::disconnect_click(Card& card) {
    auto link = click_links_.find(&card);
    if (link == click_links_.end())
        return;
    card.signal_card_click.disconnect(link->second);
    click_links_.erase(link);
}

void CardSlotCandidate::imitater_card_slot_appear() {
    imitater_panel();
    // Still null after the call above when there is no imitater card to open a panel for.
    if (all_imitater_card_)
        all_imitater_card_->set_visible(true);
}

void CardSlotCandidate::imitater_card_slot_disappear() {
    if (all_imitater_card_)
        all_imitater_card_->set_visible(false);
}

bool CardSlotCandidate::is_imitater_panel_open() const {
    return all_imitater_card_ && all_imitater_card_->visible();
}

void CardSlotCandidate::imitater_be_choosed() {
    imitater_card_slot_disappear();
    if (card_imitater_)
        card_imitater_->imitater_card_be_choosed();
}

// Only the mark is taken back; the panel stays closed.
void CardSlotCandidate::imitater_be_choosed_cancel() {
    if (card_imitater_)
        card_imitater_->imitater_card_be_choosed_cancal();
}

Control* CardSlotCandidate::cell_of(PlantType kind) const {
    return find_in(cells_, kind);
}

Control* CardSlotCandidate::cell_of(ZombieType kind) {
    return find_in(zombie_cells(), kind);
}

Card* CardSlotCandidate::card_of(PlantType kind) const {
    return find_in(cards_, kind);
}

Card* CardSlotCandidate::card_of(ZombieType kind) {
    // Called for its side effect: it fills zombie_cards_ along with the cells.
    zombie_cells();
    return find_in(zombie_cards_, kind);
}

const std::map<ZombieType, Card*>& CardSlotCandidate::zombie_cards() {
    zombie_cells();
    return zombie_cards_;
}

Control* CardSlotCandidate::imitater_cell_of(PlantType kind) {
    imitater_panel();
    return find_in(imitater_cells_, kind);
}

Card* CardSlotCandidate::imitater_card_of(PlantType kind) {
    imitater_panel();
    return find_in(imitater_cards_, kind);
}

// Goes by the card's kind and imitater flag, not its address, so another card of the same kind
// gets the same cell. Being const it builds nothing, and gives null for a kind without a cell.
Control* CardSlotCandidate::home_of(const Card& card) const {
    // An imitater copy exists only once the panel is built, a zombie card once the zombie cells are.
    if (card.card_plant_type() != PlantType::Null)
        return card.is_imitater() ? find_in(imitater_cells_, card.card_plant_type())
                                  : cell_of(card.card_plant_type());
    return find_in(zombie_cells_, card.card_zombie_type());
}

}  // namespace lk::game

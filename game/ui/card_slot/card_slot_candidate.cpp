#include "game/ui/card_slot/card_slot_candidate.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {
constexpr Vector2 kSize{520.0, 420.0};
constexpr Vector2 kPageAt{20.0, 40.0};
constexpr Vector2 kStartAt{120.0, 360.0};
constexpr Vector2 kStartSize{140.0, 44.0};
}  // namespace

CardSlotCandidate::CardSlotCandidate() : TextureRect("CardSlotCandidate") {
    set_texture("assets/image/card/card_chooser_panel.svg");
    set_expand(true);
    set_size(kSize);
    set_position(kClosed);
    all_card_page_ = make_child<Control>("AllCardPage");
    all_card_page_->set_position(kPageAt);
    all_card_page_->set_mouse_filter(MouseFilter::Ignore);
    const Global* global = Global::singleton();
    const std::vector<PlantType> owned =
        global ? global->global_game_state().curr_plant : GlobalGameState::default_curr_plant();
    for (PlantType kind : AllCards::plant_kinds()) {
        if (std::find(owned.begin(), owned.end(), kind) == owned.end())
            continue;
        std::unique_ptr<Card> card = AllCards::make_plant_card(kind);
        if (!card)
            continue;
        if (int(cells_.size()) % kCellsPerPage == 0)
            add_page();
        auto* cell = all_card_page_array_.back()->make_child<TextureRect>("CardCandidateContainer");
        cell->set_texture(CardBase::background_of(CardBase::E_CardBg::CB03Gray));
        cell->set_custom_minimum_size(CardBase::kSize);
        cell->set_mouse_filter(MouseFilter::Ignore);
        // The cell keeps the kind's picture and cost in view while the card is in the bank.
        std::unique_ptr<Node2D> picture = card->make_character_static();
        picture->set_modulate({1.0f, 1.0f, 1.0f, 0.45f});
        cell->add_child(std::move(picture));
        auto* cost = cell->make_child<Label>("Cost");
        cost->set_rect({{7.0, 52.0}, {36.0, 13.0}});
        cost->set_font_size(11);
        cost->set_font_color({0.17f, 0.13f, 0.09f, 1.0f});
        cost->set_horizontal_alignment(HorizontalAlignment::Center);
        cost->set_mouse_filter(MouseFilter::Ignore);
        cost->set_text(std::to_string(card->sun_cost()));
        Card* placed = cell->add_child(std::move(card));
        placed->signal_card_click.connect(this, [this, placed] { signal_card_clicked.emit(placed); });
        cells_[kind] = cell;
        cards_[kind] = placed;
    }
    label_page_ = make_child<Label>("LabelPage");
    label_page_->set_rect({{380.0, 366.0}, {60.0, 30.0}});
    label_page_->set_horizontal_alignment(HorizontalAlignment::Center);
    label_page_->set_vertical_alignment(VerticalAlignment::Center);
    UiLook::dress_title(*label_page_, UiLook::kButtonFontSize);
    const std::pair<const char*, int> steps[] = {{"<", -1}, {">", 1}};
    double x = 340.0;
    for (const auto& [text, by] : steps) {
        const int step = by;
        auto* button = make_child<Button>(step < 0 ? "PrevPage" : "NextPage");
        button->set_text(text);
        UiLook::dress_button(*button);
        button->set_rect({{x, 366.0}, {36.0, 30.0}});
        button->pressed.connect(this, [this, step] { change_page(step); });
        x += 104.0;
    }
    find_shown_pages();
    auto* start = make_child<Button>("StartButton");
    start->set_text("开始");
    UiLook::dress_button(*start);
    start->set_rect({kStartAt, kStartSize});
    start->pressed.connect(this, [this] { signal_start.emit(); });
}

GridContainer* CardSlotCandidate::add_page() {
    auto* page =
        all_card_page_->make_child<GridContainer>("Page" + std::to_string(all_card_page_array_.size()));
    page->set_columns(kColumns);
    page->set_separation(10.0, 8.0);
    page->set_mouse_filter(MouseFilter::Ignore);
    page->set_visible(false);
    all_card_page_array_.push_back(page);
    return page;
}

void CardSlotCandidate::find_shown_pages() {
    all_show_page_.clear();
    for (GridContainer* page : all_card_page_array_) {
        page->set_visible(false);
        const auto& cells = page->children();
        if (std::any_of(cells.begin(), cells.end(), [](Node* cell) {
                auto* drawn = dynamic_cast<CanvasItem*>(cell);
                return drawn && drawn->visible();
            }))
            all_show_page_.push_back(page);
    }
    curr_page_ = 0;
    if (!all_show_page_.empty())
        all_show_page_.front()->set_visible(true);
    label_page_->set_text(page_label());
}

std::string CardSlotCandidate::page_label() const {
    if (all_show_page_.empty())
        return "0/0";
    return std::to_string(curr_page_ + 1) + "/" + std::to_string(all_show_page_.size());
}

void CardSlotCandidate::change_page(int change_num) {
    const int n = int(all_show_page_.size());
    if (n == 0)
        return;
    all_show_page_[size_t(curr_page_)]->set_visible(false);
    curr_page_ = ((curr_page_ + change_num) % n + n) % n;
    all_show_page_[size_t(curr_page_)]->set_visible(true);
    label_page_->set_text(page_label());
}

Control* CardSlotCandidate::cell_of(PlantType kind) const {
    auto it = cells_.find(kind);
    return it == cells_.end() ? nullptr : it->second;
}

Card* CardSlotCandidate::card_of(PlantType kind) const {
    auto it = cards_.find(kind);
    return it == cards_.end() ? nullptr : it->second;
}

}  // namespace lk::game

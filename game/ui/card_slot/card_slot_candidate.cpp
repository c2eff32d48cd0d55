#include "game/ui/card_slot/card_slot_candidate.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "game/core/global.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game {

namespace {
constexpr Vector2 kSize{520.0, 420.0};
constexpr Vector2 kPageAt{20.0, 40.0};
constexpr Vector2 kStartAt{190.0, 360.0};
constexpr Vector2 kStartSize{140.0, 44.0};
}  // namespace

CardSlotCandidate::CardSlotCandidate() : TextureRect("CardSlotCandidate") {
    set_texture("assets/image/card/card_chooser_panel.svg");
    set_expand(true);
    set_size(kSize);
    set_position(kClosed);
    page_ = make_child<GridContainer>("AllCardPage");
    page_->set_columns(kColumns);
    page_->set_separation(10.0, 8.0);
    page_->set_position(kPageAt);
    page_->set_mouse_filter(MouseFilter::Ignore);
    const Global* global = Global::singleton();
    const std::vector<PlantType> owned =
        global ? global->global_game_state().curr_plant : GlobalGameState::default_curr_plant();
    for (PlantType kind : AllCards::plant_kinds()) {
        if (std::find(owned.begin(), owned.end(), kind) == owned.end())
            continue;
        std::unique_ptr<Card> card = AllCards::make_plant_card(kind);
        if (!card)
            continue;
        auto* cell = page_->make_child<TextureRect>("CardCandidateContainer");
        cell->set_texture(CardBase::background_of(CardBase::E_CardBg::CB03Gray));
        cell->set_custom_minimum_size(CardBase::kSize);
        cell->set_mouse_filter(MouseFilter::Ignore);
        // The cell keeps the kind's picture and cost in view while the card is in the bank.
        std::unique_ptr<Node2D> picture = card->make_character_static();
        picture->set_modulate({1.0f, 1.0f, 1.0f, 0.45f});
        cell->add_child(std::move(picture));
        Card* placed = cell->add_child(std::move(card));
        placed->signal_card_click.connect(this, [this, placed] { signal_card_clicked.emit(placed); });
        cells_[kind] = cell;
        cards_[kind] = placed;
    }
    auto* start = make_child<Button>("StartButton");
    start->set_text("Start!");
    start->set_rect({kStartAt, kStartSize});
    start->pressed.connect(this, [this] { signal_start.emit(); });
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

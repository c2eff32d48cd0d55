/*
 * Builds a chooser cell in two steps: the constructor makes the background and cost label, then
 * init_card_in_seed_chooser adds the faded picture and takes ownership of the card.
 */
#include "game/ui/all_cards/card_candidate_container.h"

namespace lk::game {

CardCandidateContainer::CardCandidateContainer() : CardBase("CardCandidateContainer") {
    curr_card_gb = E_CardBg::CB03Gray;
    set_size(kSize);
    set_custom_minimum_size(kSize);
    set_mouse_filter(MouseFilter::Ignore);
    card_bg_ = make_child<TextureRect>("CardBg");
    card_bg_->set_size(kSize);
    card_bg_->set_mouse_filter(MouseFilter::Ignore);
    card_bg_->set_texture(background_of(curr_card_gb));
    cost_ = add_cost_label(*card_bg_);
}

Card* CardCandidateContainer::init_card_in_seed_chooser(std::unique_ptr<Card> curr_card) {
    card_id = curr_card->card_id;
    set_sun_cost(curr_card->sun_cost());
    // Cost and picture are taken while curr_card still owns the card; the move into add_child
    // empties it, and only card_ may be used from there on.
    std::unique_ptr<Node2D> picture = curr_card->make_character_static();
    picture->set_modulate({1.0f, 1.0f, 1.0f, kPictureAlpha});
    character_static_ = card_bg_->add_child(std::move(picture));
    card_ = add_child(std::move(curr_card));
    card_->card_candidate_container = this;
    return card_;
}

}  // namespace lk::game

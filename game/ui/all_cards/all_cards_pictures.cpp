/*
 * Makes a full card for the kind, copies its picture into the container and destroys the card when
 * the call ends, so the returned pointer refers to the container's copy.
 */
#include "game/ui/all_cards/all_cards_pictures.h"

#include <memory>

#include "game/ui/all_cards/all_cards.h"

namespace lk::game {

namespace {

// A kind without a card gives null and leaves the container unchanged.
Node2D* add_picture(const std::unique_ptr<Card>& card, Node& container) {
    std::unique_ptr<Node2D> picture = card ? card->copy_character_static() : nullptr;
    return picture ? container.add_child(std::move(picture)) : nullptr;
}

}  // namespace

const AllCardsPictures& AllCardsPictures::singleton() {
    static const AllCardsPictures pictures;
    return pictures;
}

Node2D* AllCardsPictures::add_plant_card_picture(PlantType kind, Node& container) const {
    return add_picture(AllCards::make_plant_card(kind), container);
}

Node2D* AllCardsPictures::add_zombie_card_picture(ZombieType kind, Node& container) const {
    return add_picture(AllCards::make_zombie_card(kind), container);
}

}  // namespace lk::game

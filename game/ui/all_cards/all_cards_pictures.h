#pragma once
// AllCardsPictures: the card pictures a lit vase shows, each from a new card of the kind (AllCards),
// which is dropped once its picture is in place.
#include "game/battle_seams/card_pictures.h"

namespace lk::game {

class AllCardsPictures final : public CardPictures {
  public:
    static const AllCardsPictures& singleton();

    Node2D* add_plant_card_picture(PlantType kind, Node& container) const override;
    Node2D* add_zombie_card_picture(ZombieType kind, Node& container) const override;
};

}  // namespace lk::game

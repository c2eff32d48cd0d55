#pragma once
// CardPictures: the still picture of a kind's card, which a lit vase shows of its content. The cards'
// floor implements it (AllCardsPictures); the screens' registration hands it to the battle scenes'
// builder, the builder to the battle root, and the vases reach it as BattleRoot's card_pictures. Making
// a picture makes the kind's card, with whatever that card draws from the game's random source.
#include "engine/core/node.h"
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class CardPictures {
  public:
    // The picture of the kind's card, added under container; null (reported) for a kind without a card.
    virtual Node2D* add_plant_card_picture(PlantType kind, Node& container) const = 0;
    virtual Node2D* add_zombie_card_picture(ZombieType kind, Node& container) const = 0;

  protected:
    ~CardPictures() = default;
};

}  // namespace lk::game

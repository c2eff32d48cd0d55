#pragma once
// A stand-in for a seed bank's card: its kinds, the imitater flag, its picture (with the smaller first
// child) and the notice of its use, which the test counts as the bank's payments.
#include "engine/render/node_2d.h"
#include "game/manager/hand/held_card.h"

namespace lk::game::test {

class TestCard : public Node2D, public HeldCard {
  public:
    explicit TestCard(PlantType plant, bool imitater = false, ZombieType zombie = ZombieType::Null)
        : Node2D("Card"), card_plant_type_(plant), card_zombie_type_(zombie), is_imitater_(imitater) {
        picture_ = make_child<Node2D>("CharacterStatic");
        picture_->make_child<Node2D>("Picture");
        use_end_.connect(this, [this] { ++payments; });
    }

    Node& card_node() override { return *this; }
    PlantType card_plant_type() const override { return card_plant_type_; }
    ZombieType card_zombie_type() const override { return card_zombie_type_; }
    bool is_imitater() const override { return is_imitater_; }
    Node2D* character_static() override { return picture_; }
    Signal<>& signal_card_use_end() override { return use_end_; }

    int payments = 0;

  private:
    PlantType card_plant_type_;
    ZombieType card_zombie_type_;
    bool is_imitater_;
    Node2D* picture_;
    Signal<> use_end_;
};

}  // namespace lk::game::test

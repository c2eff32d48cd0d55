#pragma once
// A stand-in for a seed bank's card: its kinds, the imitater flag, its picture (with the smaller first
// child) and the notice of its use, which the test counts as the bank's payments.
#include <memory>

#include "engine/render/node_2d.h"
#include "game/manager/hand/held_card.h"

namespace lk::game::test {

class TestCard : public Node2D, public HeldCard {
  public:
    explicit TestCard(PlantType plant, bool imitater = false, ZombieType zombie = ZombieType::Null)
        : Node2D("Card"), card_plant_type_(plant), card_zombie_type_(zombie), is_imitater_(imitater) {
        picture_ = add_child(copy_character_static());
        use_end_.connect(this, [this] { ++payments; });
    }

    static constexpr Color kImitaterTint{0.6f, 0.6f, 0.6f, 1.0f};

    Node& card_node() override { return *this; }
    PlantType card_plant_type() const override { return card_plant_type_; }
    ZombieType card_zombie_type() const override { return card_zombie_type_; }
    bool is_imitater() const override { return is_imitater_; }
    Node2D* character_static() override { return picture_; }
    // The picture, its first child drawn at half size inside the card; an imitater card's is grey.
    std::unique_ptr<Node2D> copy_character_static() override {
        auto picture = std::make_unique<Node2D>("CharacterStatic");
        Node2D* drawing = picture->make_child<Node2D>("Picture");
        drawing->set_scale({0.5, 0.5});
        if (is_imitater_)
            picture->set_modulate(kImitaterTint);
        return picture;
    }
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

#pragma once
// ScenarioCard: a plant card of the scenario's bank (ScenarioBank), standing in for a seed bank's card
// while the battle has none: the hand takes it through "main_game_click_card" as it takes a bank's card,
// and tells it when it was used, which the bank counts as the moment to pay.
#include <memory>

#include "engine/render/node_2d.h"
#include "game/manager/hand/held_card.h"

namespace lk::harness {

class ScenarioCard : public Node2D, public game::HeldCard {
  public:
    explicit ScenarioCard(game::PlantType plant);

    Node& card_node() override { return *this; }
    game::PlantType card_plant_type() const override { return plant_; }
    game::ZombieType card_zombie_type() const override { return game::ZombieType::Null; }
    bool is_imitater() const override { return false; }
    Node2D* character_static() override { return picture_; }
    std::unique_ptr<Node2D> copy_character_static() override;
    Signal<>& signal_card_use_end() override { return use_end_; }

  private:
    game::PlantType plant_;
    Node2D* picture_;
    Signal<> use_end_;
};

}  // namespace lk::harness

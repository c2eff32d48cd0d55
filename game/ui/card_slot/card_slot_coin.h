#pragma once
// CardSlotCoin: the seed bank of a coin level: the coin bank ("CardSlotBattleCoin") with the level's
// max_choosed_card_num slots and its pre-chosen cards, dropping in from above the screen in 0.2 s.
// The digit keys click its cards as in the normal bank.
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/card_slot/card_slot_battle_coin.h"

namespace lk::game {

class CardSlotCoin : public Control, public SeedBank {
  public:
    static constexpr Vector2 kBankIn{0.0, 0.0};
    static constexpr Vector2 kBankOut{0.0, -100.0};
    static constexpr double kMoveTime = 0.2;

    CardSlotCoin();

    CardSlotBattleCoin& card_slot_battle_coin() const { return *card_slot_battle_coin_; }
    void init_pre_choosed_card(const std::vector<PlantType>& plants, const std::vector<ZombieType>& zombies);

    // SeedBank
    Node& bank_node() override { return *this; }
    void init_card_slot_coin(ResourceLevelData& level) override;
    Ref<Tween> move_card_slot_battle(bool in) override;
    BattleSeedBank* battle_bank() const override { return card_slot_battle_coin_; }

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

    static void register_scene(SceneLibrary& library);

  private:
    CardSlotBattleCoin* card_slot_battle_coin_;
};

}  // namespace lk::game

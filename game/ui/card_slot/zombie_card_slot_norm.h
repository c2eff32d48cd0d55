#pragma once
// ZombieCardSlotNorm: the zombie side's chooser and brain bank in the two-player battle. It is the
// normal bank with zombie cards: its chooser offers every zombie card and no plant card, its bank is a
// ZombieCardSlotBattle of exactly the level's max_choosed_card_num slots (the profile's bought slots
// play no part) that starts with the given brains. The level's pre-chosen zombie cards sit in the bank
// from the start. Zombie kinds the plants' side banned in the two-player record are hidden in the
// chooser, so they cannot be chosen.
//
// The bank drops in at (155 + battle offset, 0). The chooser rises to (315 + candidate offset, 89),
// held on the screen: it opens where the plant chooser stood once the plants' side has chosen (the
// card manager hands the choice over), so the two never cover each other.
#include "game/ui/card_slot/card_slot_norm.h"
#include "game/ui/card_slot/zombie_card_slot_battle.h"

namespace lk::game {

class ZombieCardSlotNorm : public CardSlotNorm {
  public:
    static constexpr double kBankLeft = 155.0;
    static constexpr double kCandidateLeft = 315.0;
    static constexpr double kScreenWidth = 800.0;

    ZombieCardSlotNorm();

    ZombieCardSlotBattle& zombie_card_slot_battle() const { return *zombie_card_slot_battle_; }
    int battle_offset_x() const { return battle_offset_x_; }
    int candidate_offset_x() const { return candidate_offset_x_; }

    // SeedBank
    void init_zombie_card_slot_norm(ResourceLevelData& level, int start_brain, int battle_offset_x,
                                    int candidate_offset_x) override;
    Ref<Tween> move_card_slot_battle(bool in) override;
    Ref<Tween> move_card_slot_candidate(bool in) override;

    // Chooses again the zombie kinds the two-player record holds as picked; nothing without a record.
    void _on_re_card_button_pressed() override;
    // Start: the choice ends and the bank's kinds become the record's zombie picks (the profile's
    // saved hand is the plant player's and stays as it is).
    void _on_texture_button_pressed() override;
    // Shows the bank's cards and keeps their kinds, in slot order, as the record's zombie picks.
    void save_zombie_picks();
    void block_opponent_mouse() override;
    void unblock_opponent_mouse() override;

    static void register_scene(SceneLibrary& library);

  private:
    ZombieCardSlotBattle* zombie_card_slot_battle_;
    int battle_offset_x_ = 0;
    int candidate_offset_x_ = 0;
};

}  // namespace lk::game

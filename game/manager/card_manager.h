#pragma once
// CardManager: the battle's cards. From the level's card mode it makes the matching seed bank scene
// under CardSlotRoot (the normal bank with its chooser, the conveyor belt, the coin bank, or in the
// two-player battle the plant and the zombie bank), adds the seed rain on the front layer when the
// level has it, and moves the banks at the battle's moments: in with the chooser, into CardSlotContainer
// for the main game, back under their bank between rounds. The shovel icon shows in the main game when
// the level has the shovel. It gives and takes the bank's sun in the round save of a Norm level.
//
// The banks are the seed-bank scenes registered at kCardSlot*, reached through the SeedBank and
// BattleSeedBank interfaces (seed_bank.h), so the card manager does not depend on the seed banks'
// classes. A bank's move returns the tween it started (or none when it does not move), and the card
// manager waits for it where the battle waits for the move. A bank scene that is not registered, or
// whose root is no SeedBank, is reported; the battle then runs without that bank (and without a chooser).
//
// The two-player battle (MultiPlayer) chooses in turns. With bans allowed in the two-player record, the
// choice opens in the progress BAN_PHASE: kBanRounds rounds, the plants' side banning a zombie card in
// the even rounds (the zombie chooser up) and the zombies' side a plant card in the odd ones (the plant
// chooser up); a card clicked by the side whose turn it is goes into the record's ban list and leaves
// the chooser. Then the plants' side chooses; its start hands the choice to the zombies' side (its
// bank's cards stay), and the zombie chooser's start begins the battle. The zombie bank takes its
// offsets from the two-player record (a fresh record's without one).
//
// In a test level (a battle run on its own record) every card under the battle banks cools for 0 s
// from the main game on (their card_change_cool_time(0)).
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "game/battle_seams/battle_cards.h"
#include "game/battle_seams/seed_bank.h"
#include "game/manager/hand/held_card.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class CardManager : public MainGameSubManager, public BattleCards {
  public:
    using E_CardMode = ConstLevelData::E_CardMode;

    static constexpr std::string_view kCardSlotNorm = "scenes/card_slot/card_slot_norm";
    static constexpr std::string_view kCardSlotConveyorBelt = "scenes/card_slot/card_slot_conveyor_belt";
    static constexpr std::string_view kCardSlotCoin = "scenes/card_slot/card_slot_coin";
    static constexpr std::string_view kZombieCardSlotNorm = "scenes/card_slot/zombie_card_slot_norm";
    static constexpr std::string_view kCardSlotSeedRain = "scenes/card_slot/card_slot_seed_rain";

    static constexpr std::string_view kPlantCardScene = "scenes/ui/all_cards/plant_card_";
    static constexpr std::string_view kZombieCardScene = "scenes/ui/all_cards/zombie_card_";
    static constexpr double kTempCardBlinkSeconds = 5.0;
    static constexpr Vector2 kTempCardDefaultPos{100.0, 100.0};

    enum class E_TempCardParaAttr { PlantType = 0, ZombieType = 1, GlobalPos = 2, ExistTime = 3 };
    using TempCardParas = std::map<E_TempCardParaAttr, Variant>;

    CardManager() : MainGameSubManager("CardManager") {}

    E_CardMode card_mode() const { return card_mode_; }
    bool is_norm_appeared() const { return is_norm_appeared_; }
    Node* card_slot_norm() const { return card_slot_norm_.get(); }
    Node* card_slot_battle() const { return card_slot_battle_.get(); }
    Node* zombie_card_slot_norm() const { return zombie_card_slot_norm_.get(); }
    Node* zombie_card_slot_battle() const { return zombie_card_slot_battle_.get(); }
    const BattleSeedBank* zombie_battle_bank() const override {
        return dynamic_cast<const BattleSeedBank*>(zombie_card_slot_battle());
    }
    Node* card_slot_conveyor_belt() const { return card_slot_conveyor_belt_.get(); }
    Node* card_slot_coin() const { return card_slot_coin_.get(); }
    Node* card_slot_battle_coin() const { return card_slot_battle_coin_.get(); }
    Node* card_slot_seed_rain() const { return card_slot_seed_rain_.get(); }

    // Builds the bank of the level's card mode (and the seed rain).
    void init_manager() override;
    static constexpr int kBanRounds = 4;

    // The chooser and the battle bank move in; false when the level has no chooser to show.
    bool card_slot_appear_choose();
    // A start pressed in the two-player choice: true when it handed the choice from the plants' side
    // to the zombies' side, so the battle waits on; false when the battle may begin.
    bool card_slot_hand_over_choose();
    // A card clicked in the progress BAN_PHASE.
    void card_slot_ban_card(Node* card);
    // The chooser moves out; ends when it is out (the plant chooser first, then the zombie chooser).
    Task card_slot_disappear_choose();
    // The bank goes into the battle; ends when it is there and its cards are refreshed.
    Task card_slot_update_main_game();
    // The bank goes back for the next round.
    void start_next_game_card_manager_update();

    VariantMap get_save_game_data_card_manager() const;
    void load_game_data_card_manager(const VariantMap& data);

    // A temporary card of the kind (the plant's when one is given, else the zombie's), or null.
    HeldCard* create_temp_card(const TempCardParas& paras);
    Control* create_temp_plant_card(PlantType kind, Vector2 global_pos, double exist_time) override;
    // Removes a temporary card at the end of the frame.
    void card_use_end(Node* card);
    const std::vector<WeakRef<Node>>& curr_temp_cards() const { return curr_temp_cards_; }
    // The temporary card in the hand now, or null.
    Node* curr_temp_card_in_hm() const { return curr_temp_card_in_hm_.get(); }

    // Repeats "hm_character_clear_card" for the expiring cards' waits.
    Signal<Node*> signal_hm_character_clear_card;

    void _ready() override;

  private:
    using BankMove = Ref<Tween> (SeedBank::*)(bool in);

    SeedBank* make_bank(std::string_view scene, Node& parent);
    static SeedBank* bank(Node* node) { return dynamic_cast<SeedBank*>(node); }
    static BattleSeedBank* battle_bank(Node* node) { return dynamic_cast<BattleSeedBank*>(node); }
    static Node* battle_of(SeedBank* bank);
    void show_shovel(bool visible) const;
    // Starts a bank's move and waits for the tween it returns, if any.
    static Task move_and_wait(Node* bank, BankMove move, bool in);
    static void no_cool_down(Node& battle_bank);
    void move_into_battle(Node* battle_bank) const;
    Task expire(WeakRef<Node> card, double exist_time);
    void on_hand_card(Node* card);
    void on_clear_card(Node* card);
    // Which chooser is up: the plants' or the zombies'.
    void show_chooser(bool zombies) const;

    E_CardMode card_mode_ = E_CardMode::Norm;
    bool is_shovel_ = true;
    bool is_norm_appeared_ = false;
    bool is_choice_handed_over_ = false;
    WeakRef<Node> card_slot_norm_;
    WeakRef<Node> card_slot_battle_;
    WeakRef<Node> zombie_card_slot_norm_;
    WeakRef<Node> zombie_card_slot_battle_;
    WeakRef<Node> card_slot_conveyor_belt_;
    WeakRef<Node> card_slot_coin_;
    WeakRef<Node> card_slot_battle_coin_;
    WeakRef<Node> card_slot_seed_rain_;
    std::vector<WeakRef<Node>> curr_temp_cards_;
    WeakRef<Node> curr_temp_card_in_hm_;
};

}  // namespace lk::game

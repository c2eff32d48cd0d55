#pragma once
// CardSlotNorm: the normal bank of a Norm level, with its battle bank ("CardSlotBattle") and the layer
// cards travel in ("TemporaryCard"). The number of slots is the level's max_choosed_card_num, or for
// 10 the profile's bought slots from its card-number file (6 without one; the file's value is held
// to 1 … 15, and one that is not a whole number counts as missing). The level's pre-chosen cards sit
// in the bank from the start and cannot be taken out; their chooser cards are hidden. A level that
// forbids sun producers hides their chooser and imitater cards (ids 1 and 9). The bank drops in from
// above the screen and the chooser rises from below, each in 0.2 s.
//
// During the choice a chooser card clicked flies into the next free slot ("buzzer" when the bank is
// full), and a bank card clicked flies back to its cell, the cards after it flying one slot left. An
// imitater cell's card flies from the imitater card's place and closes the panel; at most one is in
// the bank. Flights take 0.2 s in "TemporaryCard", over chooser and bank, the card ignoring the mouse
// meanwhile. Re-choose takes the profile's saved hand again in its order, passing over kinds already
// in the bank and cards the chooser hides (locked, or forbidden in this level); cancel-all sends every
// chosen card back; start records the hand in slot order as "selected_cards" and saves it.
//
// The keys of the actions "ShortcutKeys_Card1" … "ShortcutKeys_Card10" click the bank's cards; the
// actions are registered with the digit keys when missing, so a player's bindings stand.
#include <filesystem>
#include <map>
#include <optional>

#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/card_slot/card_slot_battle.h"
#include "game/ui/card_slot/card_slot_candidate.h"

namespace lk::game {

class CardSlotNorm : public Control, public SeedBank {
  public:
    static constexpr int kDefaultSlots = 6;
    static constexpr int kMaxSlots = 15;
    static constexpr int kBoughtSlots = 10;  // max_choosed_card_num that means the bought slots
    static constexpr Vector2 kBankIn{0.0, 0.0};
    static constexpr Vector2 kBankOut{0.0, -100.0};
    static constexpr double kMoveTime = 0.2;
    static constexpr double kFlyTime = 0.2;
    // Cards in flight pass over the chooser and the bank.
    static constexpr int kTemporaryCardZ = 10;
    // The table's sun producers, which a level may forbid.
    static constexpr int kSunFlowerId = 1;
    static constexpr int kSunShroomId = 9;

    CardSlotNorm() : CardSlotNorm("CardSlotNorm", std::make_unique<CardSlotBattle>()) {}

    CardSlotBattle& card_slot_battle() const { return *card_slot_battle_; }

    // The bank slots a level with that max_choosed_card_num gives the current profile.
    static int slot_count(int max_choosed_card_num);
    // The profile's card-number file's value, or none when it is missing or no whole number.
    static std::optional<int> bought_slots();
    // The current profile's card-number file; none without a profile or a data folder.
    static std::optional<std::filesystem::path> bought_slots_file();

    // SeedBank
    Node& bank_node() override { return *this; }
    void init_card_slot_norm(ResourceLevelData& level) override;
    Ref<Tween> move_card_slot_battle(bool in) override;
    Ref<Tween> move_card_slot_candidate(bool in) override;
    BattleSeedBank* battle_bank() const override { return card_slot_battle_; }

    CardSlotCandidate& card_slot_candidate() const { return *card_slot_candidate_; }
    // A chooser card clicked: into the next free slot, or back from the bank to its cell.
    void _on_card_click(Card* card);
    // An imitater cell's card clicked: into the bank from the imitater card, or back to its cell.
    void _on_imitater_card_click(Card* card);
    virtual void _on_re_card_button_pressed();
    void _on_cancal_card_button_pressed();
    // Start: the battle begins and the hand is saved as the profile's "selected_cards".
    virtual void _on_texture_button_pressed();
    // The card's flight to the target's origin, where it becomes the target's child; null without a tree.
    Ref<Tween> move_card_to(Card& card, Control& target);
    bool is_flying(const Card& card) const;
    // The bank's cards answer no chooser click any more: they stay in the bank.
    void card_disconnect_click_in_choose() override;
    // The other side's cards of this chooser ignore the mouse, or take it again.
    virtual void block_opponent_mouse();
    virtual void unblock_opponent_mouse();

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

    static void register_shortcut_actions();
    // The card number (1 … 10) whose shortcut the event presses, or 0.
    static int pressed_card_shortcut(const InputEvent& event);
    static void register_scene(SceneLibrary& library);

  protected:
    CardSlotNorm(std::string name, std::unique_ptr<CardSlotBattle> battle);
    void pre_choose(std::unique_ptr<Card> card, Card* chooser_card);
    static void play(std::string_view sound);
    // The running battle is in its ban rounds.
    static bool is_ban_phase();
    // The cards of one side of the chooser ignore the mouse, or take it again.
    template <class Cards>
    static void set_cards_blocked(const Cards& cards, bool blocked);

  private:
    bool is_choosing() const;
    // The cards from index `from` on fly to the slots of their places.
    void shift_cards_from(int from);
    // The card leaves the bank, unmarked, the cards after it moving up: its cell to fly to, or null
    // (nothing changed) for a card without one.
    Control* leave_bank(Card& card);
    // The card takes the next slot, marked: the slot to fly to, or null after "buzzer" when full.
    Control* enter_bank(Card& card);

    Control* temporary_card_;
    CardSlotBattle* card_slot_battle_;
    CardSlotCandidate* card_slot_candidate_;
    std::map<const Card*, Ref<Tween>> flights_;
};

template <class Cards>
void CardSlotNorm::set_cards_blocked(const Cards& cards, bool blocked) {
    for (const auto& [kind, card] : cards) {
        if (blocked)
            card->mouse_filter_stop();
        else
            card->mouse_filter_start();
    }
}

}  // namespace lk::game

/*
 * Passes the battle's requests on to interface nodes, so that callers need only the abstract
 * interface. Three nodes are created once in the constructor and kept as plain pointers, because
 * the layer they hang on owns them. The shopkeeper and the shovel's slot are built only on
 * request: the first lives for one awaited dialog, the second goes under a root the caller
 * supplies.
 */
#include "game/battle_interface_pieces.h"

#include "game/core/scene_registry.h"
#include "game/crazy_ulbo/crazy_ulbo.h"
#include "game/ui/card_slot/card_slot_battle.h"
#include "game/ui/card_slot/ui_shovel.h"
#include "game/ui/coin_bank_label.h"
#include "game/ui/level_info.h"
#include "game/ui/main_game_interface.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

// The shovel's slot stands right of the widest bank.
constexpr Vector2 kShovelPosition{CardSlotBattle::kSlotsLeft + 10 * CardSlotBattle::kSlotWidth + 12.0, 8.0};

}  // namespace

// Members initialise in the order the class declares them, so reordering the fields would also
// reorder the layer's children.
BattleInterfacePieces::BattleInterfacePieces(CanvasLayer& interface_layer)
    : level_info_(interface_layer.make_child<LevelInfo>()),
      main_game_interface_(interface_layer.make_child<MainGameInterface>()),
      coin_bank_label_(interface_layer.make_child<CoinBankLabel>()) {
    coin_bank_label_->set_position(kCoinBankLabelAt);
}

std::unique_ptr<BattleInterface> BattleInterfacePieces::make(CanvasLayer& interface_layer) {
    return std::make_unique<BattleInterfacePieces>(interface_layer);
}

void BattleInterfacePieces::set_round(int round) {
    level_info_->set_round(round);
}

void BattleInterfacePieces::hide_coin_bank_label() {
    coin_bank_label_->hide();
}

WaveProgressDisplay& BattleInterfacePieces::wave_progress_display() {
    return main_game_interface_->wave_display();
}

Task BattleInterfacePieces::ready_set_plant() {
    return main_game_interface_->ui_remind_word().ready_set_plant();
}

void BattleInterfacePieces::zombie_won_word_appear() {
    main_game_interface_->ui_remind_word().zombie_won_word_appear();
}

// The dialog is held by reference, so it must stay alive until init_ulbo has run.
Task BattleInterfacePieces::crazy_ulbo_dialog(const CrazyUlboDialogResource& dialog) {
    std::unique_ptr<Node> made = SceneRegistry::CRAZY_ULBO.instantiate();
    auto* keeper = dynamic_cast<CrazyUlbo*>(made.get());
    if (!keeper)
        co_return;
    // Ownership passes to the typed pointer; without the release, both would delete the same node.
    // After a failed cast, made still frees it.
    made.release();
    std::unique_ptr<CrazyUlbo> owned(keeper);
    owned->init_ulbo(dialog);
    const WeakRef<CrazyUlbo> shown = main_game_interface_->parent()->add_child(std::move(owned));
    co_await shown->signal_ulbo_leave_end;
    // The keeper may have been freed during the wait, so the weak reference is asked again.
    if (CrazyUlbo* left = shown.get())
        left->queue_free();
}

void BattleInterfacePieces::make_shovel_slot(Node2D& card_slot_root) {
    auto* shovel = card_slot_root.make_child<UIShovel>();
    shovel->set_position(kShovelPosition);
    shovel->set_visible(false);
}

void BattleInterfacePieces::dress_title(Label& label, int font_size) const {
    UiLook::dress_title(label, font_size);
}

}  // namespace lk::game

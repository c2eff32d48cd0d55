#pragma once
// BattleInterfacePieces: the battle's interface as its root sees it (BattleInterface): the round label
// (LevelInfo), the interface with its wave bar and words (MainGameInterface) and the money counter
// (CoinBankLabel), made on the battle's interface layer in that order, and the shopkeeper's dialog,
// shown over them. The screens' registration hands make to the battle scenes' builder.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/canvas_layer.h"
#include "game/battle_seams/battle_interface.h"

namespace lk::game {

class CoinBankLabel;
class LevelInfo;
class MainGameInterface;

class BattleInterfacePieces : public BattleInterface {
  public:
    static constexpr Vector2 kCoinBankLabelAt{160.0, 550.0};

    explicit BattleInterfacePieces(CanvasLayer& interface_layer);
    static std::unique_ptr<BattleInterface> make(CanvasLayer& interface_layer);

    LevelInfo& level_info() const { return *level_info_; }
    MainGameInterface& main_game_interface() const { return *main_game_interface_; }
    CoinBankLabel& coin_bank_label() const { return *coin_bank_label_; }

    void set_round(int round) override;
    void hide_coin_bank_label() override;
    WaveProgressDisplay& wave_progress_display() override;
    Task ready_set_plant() override;
    void zombie_won_word_appear() override;
    Task crazy_ulbo_dialog(const CrazyUlboDialogResource& dialog) override;
    void make_shovel_slot(Node2D& card_slot_root) override;
    void dress_title(Label& label, int font_size) const override;

  private:
    LevelInfo* level_info_;
    MainGameInterface* main_game_interface_;
    CoinBankLabel* coin_bank_label_;
};

}  // namespace lk::game

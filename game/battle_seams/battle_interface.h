#pragma once
// BattleInterface: what the battle root and its managers ask of its interface: the round label, the money
// counter, the wave display, the words over the lawn, the shopkeeper's dialog, the shovel's slot beside
// the seed bank and the interface's look for a title label. The battle interface implements it
// (BattleInterfacePieces); the screens' registration hands the battle scenes' builder a maker, the
// builder hands it to the battle root, and the root makes its pieces on its interface layer with it, so
// the root never names their classes. The pieces are nodes of that layer, freed with the battle.
#include <functional>
#include <memory>

#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "engine/ui/label.h"
#include "game/battle_seams/wave_progress_display.h"

namespace lk::game {

struct CrazyUlboDialogResource;

class BattleInterface {
  public:
    virtual ~BattleInterface() = default;

    // The round label shows the round.
    virtual void set_round(int round) = 0;
    // The money counter hides (at each start of a round).
    virtual void hide_coin_bank_label() = 0;
    virtual WaveProgressDisplay& wave_progress_display() = 0;
    // The three words "ready, set, plant"; ends when they are done.
    virtual Task ready_set_plant() = 0;
    virtual void zombie_won_word_appear() = 0;
    // The shopkeeper's dialog over the interface; ends when he has left (at once when he cannot come).
    virtual Task crazy_ulbo_dialog(const CrazyUlboDialogResource& dialog) = 0;
    // Puts the shovel's slot ("UIShovel", a ShovelSlot) under the card slot root, hidden until the main
    // game shows it.
    virtual void make_shovel_slot(Node2D& card_slot_root) = 0;
    // Dresses a label made on the interface layer as the interface's titles are dressed.
    virtual void dress_title(Label& label, int font_size) const = 0;
};

// Makes the interface's pieces on the battle's interface layer.
using BattleInterfaceMaker = std::function<std::unique_ptr<BattleInterface>(CanvasLayer& interface_layer)>;

}  // namespace lk::game

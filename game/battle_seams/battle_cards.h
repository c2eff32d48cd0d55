#pragma once
// BattleCards: what the lawn's items ask of the battle's cards (BattleContext's cards): the zombie
// side's battle bank, where collected brains fly, and the temporary cards a vase gives. CardManager
// implements it.
#include "engine/core/math.h"
#include "engine/ui/control.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class BattleSeedBank;

class BattleCards {
  public:
    // The zombie side's battle bank, or null when the level has none.
    virtual const BattleSeedBank* zombie_battle_bank() const = 0;
    // A temporary card of the plant at the global position, gone after exist_time seconds unless it is
    // used; its picture on the lawn, or null when none was made.
    virtual Control* create_temp_plant_card(PlantType kind, Vector2 global_pos, double exist_time) = 0;

  protected:
    ~BattleCards() = default;
};

}  // namespace lk::game

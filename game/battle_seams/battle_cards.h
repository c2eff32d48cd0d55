#pragma once
// BattleCards: what the lawn's items ask of the battle's cards (BattleContext's cards): the zombie
// side's battle bank, where collected brains fly. CardManager implements it.
namespace lk::game {

class BattleSeedBank;

class BattleCards {
  public:
    // The zombie side's battle bank, or null when the level has none.
    virtual const BattleSeedBank* zombie_battle_bank() const = 0;

  protected:
    ~BattleCards() = default;
};

}  // namespace lk::game

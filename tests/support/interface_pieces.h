#pragma once
// The pieces of a battle's interface, for tests that look at the round label, the words or the wave bar.
#include "game/battle_interface_pieces.h"
#include "game/manager/main_game_manager.h"

namespace lk::game::test {

inline BattleInterfacePieces& interface_pieces(const MainGameManager& battle) {
    return dynamic_cast<BattleInterfacePieces&>(*battle.battle_interface());
}

}  // namespace lk::game::test

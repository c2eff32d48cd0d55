#pragma once
// ZombieRow: one lane of the battle, kept by the zombie manager in lane order. Its marker
// ZombieCreatePosition stands where the lane's zombies spawn; the marker's global y is the lane's y
// for mowers, brains and zombies rising from tombstones. zombie_row_type decides which kinds of zombie
// may use the lane (water lanes are Pool). The battle scene's builder makes the rows; characters and
// items reach them through BattleContext.
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class ZombieRow : public Node2D {
  public:
    explicit ZombieRow(std::string name, ZombieRowType row_type = ZombieRowType::Land);

    ZombieRowType zombie_row_type;

    Node2D& zombie_create_position() const { return *zombie_create_position_; }

  private:
    Node2D* zombie_create_position_;
};

}  // namespace lk::game

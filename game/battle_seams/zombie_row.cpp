/*
 * Builds a lane together with its spawn marker, so zombie_create_position() has a node to return
 * from construction on.
 */
#include "game/battle_seams/zombie_row.h"

#include <string>

#include "game/battle_seams/battle_nodes.h"

namespace lk::game {

ZombieRow::ZombieRow(std::string name, ZombieRowType row_type)
    : Node2D(std::move(name)), zombie_row_type(row_type) {
    zombie_create_position_ = make_child<Node2D>(std::string(battle_nodes::kZombieCreatePosition));
}

}  // namespace lk::game

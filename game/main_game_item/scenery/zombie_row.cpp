/*
 * Builds a row node of the given type with a child node named "ZombieCreatePosition".
 */
#include "game/main_game_item/scenery/zombie_row.h"

namespace lk::game {

ZombieRow::ZombieRow(std::string name, ZombieRowType row_type)
    : Node2D(std::move(name)), zombie_row_type(row_type) {
    zombie_create_position_ = make_child<Node2D>("ZombieCreatePosition");
}

}  // namespace lk::game

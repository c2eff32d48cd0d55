#pragma once
// BattleContext: the parts of the running battle that characters, projectiles and pickups use: the
// battle root, the containers that outlive what adds to them, the battle-wide detector, the lanes' rows
// and the lawn's cells (a cell other than a plant's own is reached here, not through the lawn's
// manager). running() finds them once on the battle root Global holds, by the names of battle_nodes.h,
// the first time they are asked for after the battle registers, and gives them, or null outside a
// battle. A part the root lacks stays null. They are the battle's nodes, valid while it runs. The
// battle scene's builder makes the nodes under those names; characters, projectiles and items call it.
#include <vector>

#include "engine/core/node.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class BattleCards;
class BattleRoot;
class LawnCell;
class LawnGrid;
class LawnMowers;
class LawnSlope;
class BattleZombies;

struct BattleContext {
    Node* root = nullptr;
    // The root as the battle's pieces see it, or null for a root that is no battle.
    BattleRoot* main_game = nullptr;
    Node2D* bullets = nullptr;
    Node2D* bombs = nullptr;
    Node2D* suns = nullptr;
    Node* detect_component_global = nullptr;
    // The lawn's picture, which marks on the ground lie on, or null without one.
    Node2D* background = nullptr;
    std::vector<Node2D*> zombie_rows;  // in lane order, lane 0 at the top
    const LawnGrid* lawn = nullptr;
    // The battle's cards, or null without a card manager.
    BattleCards* cards = nullptr;
    // The zombie lanes, or null without a zombie manager.
    BattleZombies* zombies = nullptr;
    // The mowers at the house end, or null without a game item manager.
    const LawnMowers* mowers = nullptr;
    // The roof of a roof scene, or null on a flat lawn.
    const LawnSlope* slope = nullptr;

    // The row of the lane, or null for a lane the battle does not have.
    Node2D* zombie_row(int lane) const;
    // The lawn's cell at (row, column; column 0 at the house), or null off the lawn or without one.
    LawnCell* cell(int row, int column) const;

    static BattleContext of(Node& battle_root);
    // The running battle's, or null.
    static const BattleContext* running();
};

}  // namespace lk::game

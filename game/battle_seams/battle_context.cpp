/*
 * Finds a battle's parts by node path and keeps the result for the battle registered with Global.
 * A fresh context is filled from the root in one pass, and a failed cast leaves its field null.
 * The running battle's context sits in one static slot, refilled when the registration number
 * changes, so later lane and cell lookups search no nodes.
 */
#include "game/battle_seams/battle_context.h"

#include <cstdint>
#include <optional>

#include "game/battle_seams/battle_cards.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/battle_root.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/battle_seams/lawn_mowers.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/core/global.h"

namespace lk::game {

// With five rows, lanes 0 to 4 give a stored entry, while -1 and 5 give null. The entry itself can
// be null too.
Node2D* BattleContext::zombie_row(int lane) const {
    return lane >= 0 && lane < int(zombie_rows.size()) ? zombie_rows[size_t(lane)] : nullptr;
}

LawnCell* BattleContext::cell(int row, int column) const {
    return lawn ? lawn->lawn_cell(row, column) : nullptr;
}

BattleContext BattleContext::of(Node& battle_root) {
    BattleContext context;
    context.root = &battle_root;
    context.main_game = dynamic_cast<BattleRoot*>(&battle_root);
    context.bullets = battle_root.get_node_as<Node2D>(battle_nodes::kBullets);
    context.bombs = battle_root.get_node_as<Node2D>(battle_nodes::kBombs);
    context.suns = battle_root.get_node_as<Node2D>(battle_nodes::kSuns);
    context.background = battle_root.get_node_as<Node2D>(battle_nodes::kBackground);
    context.detect_component_global = battle_root.get_node(battle_nodes::kDetectComponentGlobal);
    context.lawn = dynamic_cast<const LawnGrid*>(battle_root.get_node(battle_nodes::kLawn));
    context.cards = dynamic_cast<BattleCards*>(battle_root.get_node(battle_nodes::kCards));
    context.zombies = dynamic_cast<BattleZombies*>(battle_root.get_node(battle_nodes::kZombies));
    context.mowers = dynamic_cast<const LawnMowers*>(battle_root.get_node(battle_nodes::kLawnMowers));
    context.slope = dynamic_cast<const LawnSlope*>(battle_root.get_node(battle_nodes::kMainGameSlope));
    if (const Node* rows = battle_root.get_node(battle_nodes::kZombieRows)) {
        // A child that is no Node2D is stored as null, not skipped, so each index stays the lane
        // number.
        for (int i = 0; i < rows->child_count(); ++i)
            context.zombie_rows.push_back(dynamic_cast<Node2D*>(rows->child(i)));
    }
    return context;
}

const BattleContext* BattleContext::running() {
    // Found once per registration of the battle root, on the first call after it.
    struct Found {
        uint64_t registration = 0;
        BattleContext context;
    };
    // Callers get a pointer into this slot, and the next battle overwrites its contents, so it
    // must not be kept across battles.
    static std::optional<Found> found;
    const Global* global = Global::singleton();
    Node* battle = global ? global->main_game() : nullptr;
    if (!battle)
        return nullptr;
    // The number is compared, not the root's address, which a later battle could reuse. Parts
    // added after this lookup stay unseen until the next registration.
    if (!found || found->registration != global->main_game_registration())
        found = Found{global->main_game_registration(), of(*battle)};
    return &found->context;
}

}  // namespace lk::game

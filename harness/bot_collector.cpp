/*
 * Turns pick-ups into clicks in two passes: the screen points of a container's live Node2D
 * children are gathered, then PlayerInput::reaching drops those a click would not get to and the
 * rest are clicked in child order.
 */
#include "harness/bot_collector.h"

#include <vector>

#include "engine/render/node_2d.h"
#include "game/ui/trophy.h"

namespace lk::harness {

void BotCollector::click_all(const Node* container, bool (*take)(const Node&)) {
    if (!container)
        return;
    // A click may free a pick-up; the points are taken first.
    std::vector<PlayerInput::Aim> aims;
    for (Node* child : container->children()) {
        auto* item = dynamic_cast<Node2D*>(child);
        if (!item || child->is_queued_for_deletion() || (take && !take(*child)))
            continue;
        aims.push_back({input_.screen_point(item->global_position()), item});
    }
    if (aims.empty())
        return;
    for (Vector2 point : input_.reaching(aims))
        input_.click(point);
}

void BotCollector::collect(game::MainGameManager& battle) {
    click_all(battle.suns());
    click_all(battle.get_node("Drops"));
    // The battle itself is the container here, so the filter keeps its other Node2D children from
    // being clicked.
    click_all(&battle, [](const Node& node) { return dynamic_cast<const game::Trophy*>(&node) != nullptr; });
}

}  // namespace lk::harness

#include "harness/bot_collector.h"

#include <vector>

#include "engine/render/node_2d.h"

namespace lk::harness {

void BotCollector::click_all(const Node* container) {
    if (!container)
        return;
    // A click may free a pick-up; the points are taken first.
    std::vector<Vector2> points;
    for (Node* child : container->children()) {
        if (auto* item = dynamic_cast<Node2D*>(child); item && !child->is_queued_for_deletion())
            points.push_back(input_.screen_point(item->global_position()));
    }
    for (Vector2 point : points)
        input_.click(point);
}

void BotCollector::collect(game::MainGameManager& battle) {
    click_all(battle.suns());
    click_all(battle.get_node("Drops"));
}

}  // namespace lk::harness

/*
 * Resolves an area blast in three passes: collect the zombies whose areas overlap it, break the
 * ladders under its shapes, then deal the damage. The lane test filters zombies and ladders alike,
 * while the attack status mask applies to zombies only. Without a bomb area nothing happens, and
 * without a running battle the ladders are skipped.
 */
#include "game/character/components/bomb_component_norm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

void BombComponentNorm::break_ladders(const Area2D& area) const {
    const BattleContext* battle = BattleContext::running();
    if (!battle)
        return;
    for (const Node* child : area.children()) {
        const auto* shape = dynamic_cast<const CollisionShape2D*>(child);
        if (!shape)
            continue;
        const Vector2 centre = shape->global_position();
        // Half the size gives the reach on each side of the centre: a shape 200 wide at x 300
        // takes cell middles from 200 to 400, edges included.
        const Vector2 half = shape->shape().size() / 2.0;
        for (int row = 0; row < int(battle->zombie_rows.size()); ++row) {
            if (!judge_lane(row))
                continue;
            // The row ends at the first column for which cell() returns null.
            for (int column = 0; LawnCell* cell = battle->cell(row, column); ++column) {
                const Vector2 middle = cell->global_cell_rect().center();
                if (cell->laddering() && std::abs(middle.x - centre.x) <= half.x &&
                    std::abs(middle.y - centre.y) <= half.y)
                    cell->ladder_death();
            }
        }
    }
}

void BombComponentNorm::_bomb_all_enemy() {
    Area2D* area = bomb_area();
    if (!area)
        return;
    std::vector<Area2D*> overlapping;
    area->intersect_areas(overlapping);
    const bool butters = owner() && owner()->name() == kBananaOwner;
    // Weak references, so a zombie freed before its turn in the last loop reads as null.
    std::vector<WeakRef<Zombie000Base>> listed;
    for (Area2D* other : overlapping) {
        auto* zombie = other->owner_object_as<Zombie000Base>();
        if (!zombie || !(zombie->curr_be_attack_status() & can_attack_zombie_status) ||
            !judge_lane(zombie->lane))
            continue;
        // Two overlapping areas may belong to one zombie, which must be buttered and bombed once.
        if (std::ranges::none_of(listed, [zombie](const auto& z) { return z.get() == zombie; })) {
            listed.emplace_back(zombie);
            if (butters)
                zombie->be_butter(kBananaButterSeconds, kBananaTexture);
        }
    }
    break_ladders(*area);
    for (const WeakRef<Zombie000Base>& zombie : listed) {
        if (Zombie000Base* z = zombie.get())
            z->be_bomb(bomb_value, is_cherry_bomb);
    }
}

}  // namespace lk::game

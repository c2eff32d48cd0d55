#include "game/character/components/bomb_component_norm.h"

#include <algorithm>
#include <vector>

#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

void BombComponentNorm::_bomb_all_enemy() {
    Area2D* area = bomb_area();
    if (!area)
        return;
    std::vector<Area2D*> overlapping;
    area->intersect_areas(overlapping);
    const bool butters = owner() && owner()->name() == kBananaOwner;
    std::vector<WeakRef<Zombie000Base>> listed;
    for (Area2D* other : overlapping) {
        auto* zombie = other->owner_object_as<Zombie000Base>();
        if (!zombie || !(zombie->curr_be_attack_status() & can_attack_zombie_status) ||
            !judge_lane(zombie->lane))
            continue;
        if (std::ranges::none_of(listed, [zombie](const auto& z) { return z.get() == zombie; })) {
            listed.emplace_back(zombie);
            if (butters)
                zombie->be_butter(kBananaButterSeconds, kBananaTexture);
        }
    }
    for (const WeakRef<Zombie000Base>& zombie : listed) {
        if (Zombie000Base* z = zombie.get())
            z->be_bomb(bomb_value, is_cherry_bomb);
    }
}

}  // namespace lk::game

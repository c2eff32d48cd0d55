/*
 * Forwards each loss of hit points to the stage component, on top of what the base class connects.
 */
#include "game/character/plant/plant_wall_base.h"

#include "game/character/components/hp_component.h"
#include "game/character/components/hp_stage_change_component.h"

namespace lk::game {

void PlantWallBase::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    HpComponent* hp = hp_component();
    auto* stages = get_node_as<HpStageChangeComponent>("%HpStageChangeComponent");
    // Both must exist; in a scene without stages nothing is connected.
    if (hp && stages)
        hp->signal_hp_loss.connect(
            stages, [stages](int curr_hp, bool is_drop) { stages->judge_body_change(curr_hp, is_drop); });
}

}  // namespace lk::game

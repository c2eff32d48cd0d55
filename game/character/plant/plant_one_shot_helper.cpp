/*
 * Runs a kind's action on its cell a single time and then ends the plant. The clip's method call,
 * the clip's end and a missing clip all lead to act_once, where has_acted_ drops the later
 * arrivals.
 */
#include "game/character/plant/plant_one_shot_helper.h"

#include "engine/anim/animation_player.h"

namespace lk::game {

PlantOneShotHelper::PlantOneShotHelper(std::string name, PlantType kind, std::string method)
    : Plant000Base(std::move(name), kind) {
    register_method(method, [this](const VariantList&) {
        act_once();
        return Variant();
    });
}

void PlantOneShotHelper::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"))
        player->animation_finished.connect(this, [this](const std::string& clip) {
            if (clip != kAct)
                return;
            // Does nothing when the clip has already called the method.
            act_once();
            character_death();
        });
}

void PlantOneShotHelper::ready_norm() {
    Plant000Base::ready_norm();
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kAct)) {
        player->play(kAct, 0.0);
        return;
    }
    act_once();
    character_death();
}

void PlantOneShotHelper::act_once() {
    if (has_acted_)
        return;
    // Set before the action, so a nested call finds it done; a plant without a cell spends its
    // turn too.
    has_acted_ = true;
    if (LawnCell* cell = plant_cell())
        act_on_cell(*cell);
}

}  // namespace lk::game

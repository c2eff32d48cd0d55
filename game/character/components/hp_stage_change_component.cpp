/*
 * Compares hit points with descending threshold lists and applies the body change of each stage
 * newly reached. _ready completes empty lists and hands the last body threshold to the HpComponent
 * as its death threshold; scaling the lists repeats that hand-over. The judge methods then follow
 * the losses: the body's stage is kept and signalled through set_curr_hp_stage, whereas the armour
 * layers share one walk that returns the stage to store and sends no signal.
 */
#include "game/character/components/hp_stage_change_component.h"

#include "engine/core/log.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

std::vector<int> default_boundaries(int max, bool with_zero) {
    // A max of 270 gives 179 and 89; multiplying before dividing means that the two thirds are
    // rounded down only once.
    std::vector<int> boundaries{max * 2 / 3 - 1, max / 3 - 1};
    if (with_zero)
        boundaries.push_back(0);
    return boundaries;
}

void scale_list(std::vector<int>& boundaries, bool mini) {
    // Division drops the remainder: a threshold of 89 becomes 22 when mini and 356 when big.
    for (int& b : boundaries)
        b = mini ? b / 4 : b * 4;
}

}  // namespace

void HpStageChangeComponent::_ready() {
    HpComponent* hp = hp_component();
    LK_FAIL_COND(!hp, "the stage component of " + get_path() + " finds no HpComponent");
    if (boundary_value_hp.empty()) {
        const Character000Base* character = dynamic_cast<Character000Base*>(owner());
        if (character && character->character_type() == CharacterType::Plant)
            print_error("植物使用血量阶段变化组件需对对`boundary_value_hp`赋值");
        boundary_value_hp = default_boundaries(hp->max_hp, false);
    }
    update_death_hp();
    if (auto* zombie_hp = dynamic_cast<HpComponentZombie*>(hp)) {
        if (zombie_hp->max_hp_armor1 != 0 && boundary_value_hp_armor1.empty())
            boundary_value_hp_armor1 = default_boundaries(zombie_hp->max_hp_armor1, true);
        if (zombie_hp->max_hp_armor2 != 0 && boundary_value_hp_armor2.empty())
            boundary_value_hp_armor2 = default_boundaries(zombie_hp->max_hp_armor2, true);
    }
}

void HpStageChangeComponent::set_curr_hp_stage(int stage) {
    curr_hp_stage_ = stage;
    signal_hp_stage_change.emit(stage);
}

void HpStageChangeComponent::judge_body_change(int curr_hp, bool is_drop) {
    // The cast to int makes an empty list yield -1, equal to the starting stage, so the method
    // returns here; unsigned arithmetic would wrap round.
    if (character_gone() || !is_drop || curr_hp_stage_ >= int(boundary_value_hp.size()) - 1)
        return;
    for (int i = 0; i < int(boundary_value_hp.size()); ++i) {
        // One heavy blow may pass several thresholds: with 179 and 89, a fall from 270 to 50
        // applies stage 0 and then stage 1. A value equal to a threshold has reached it.
        if (curr_hp_stage_ >= i || curr_hp > boundary_value_hp[size_t(i)])
            continue;
        set_curr_hp_stage(i);
        // The change list may be shorter than the thresholds or hold null; the stage advances all
        // the same.
        if (size_t(i) < body_change.size() && body_change[size_t(i)])
            body_change[size_t(i)]->update_body(this);
    }
}

std::vector<Node*> HpStageChangeComponent::get_all_body_change() const {
    std::vector<Node*> parts;
    for (const auto& change : body_change) {
        Node* part = change ? change->get_drop_node(this) : nullptr;
        // Entries without a part add neither a node nor a sound. curr_hp_stage_ plays no role, so
        // stages already passed are asked as well.
        if (!part)
            continue;
        parts.push_back(part);
        if (auto* sound = SoundManager::singleton())
            sound->play_character_SFX("limbs_pop");
    }
    return parts;
}

void HpStageChangeComponent::judge_body_change_armor(int curr_hp_arm, int /*_curr_hp*/, bool is_drop,
                                                     bool is_armor1) {
    if (character_gone() || !is_drop)
        return;
    if (is_armor1) {
        curr_hp_armor1_stage_ = update_hp_armor_stage(curr_hp_arm, curr_hp_armor1_stage_,
                                                      boundary_value_hp_armor1, body_change_armor1);
    } else {
        curr_hp_armor2_stage_ = update_hp_armor_stage(curr_hp_arm, curr_hp_armor2_stage_,
                                                      boundary_value_hp_armor2, body_change_armor2);
    }
}

// Works on a copy of the stage, which the caller has to store; otherwise the same changes would be
// applied again at the next hit.
int HpStageChangeComponent::update_hp_armor_stage(int curr_hp_arm, int curr_hp_armor_stage,
                                                  const std::vector<int>& boundary_value_hp_armor,
                                                  const Changes& body_change_armor) {
    if (curr_hp_armor_stage >= int(boundary_value_hp_armor.size()) - 1)
        return curr_hp_armor_stage;
    for (int i = 0; i < int(boundary_value_hp_armor.size()); ++i) {
        if (curr_hp_armor_stage >= i || curr_hp_arm > boundary_value_hp_armor[size_t(i)])
            continue;
        curr_hp_armor_stage = i;
        if (size_t(i) < body_change_armor.size() && body_change_armor[size_t(i)])
            body_change_armor[size_t(i)]->update_body(this);
    }
    return curr_hp_armor_stage;
}

void HpStageChangeComponent::update_mini_zombie_hp_stage_change() {
    scale_boundaries(true);
}

void HpStageChangeComponent::update_big_zombie_hp_stage_change() {
    scale_boundaries(false);
}

void HpStageChangeComponent::scale_boundaries(bool mini) {
    scale_list(boundary_value_hp, mini);
    // Has to follow the scaling of the body list, since it reads the last threshold from there.
    update_death_hp();
    const auto* zombie_hp = dynamic_cast<const HpComponentZombie*>(hp_component());
    if (zombie_hp && zombie_hp->max_hp_armor1 != 0)
        scale_list(boundary_value_hp_armor1, mini);
    if (zombie_hp && zombie_hp->max_hp_armor2 != 0)
        scale_list(boundary_value_hp_armor2, mini);
}

HpComponent* HpStageChangeComponent::hp_component() const {
    return get_node_as<HpComponent>("%HpComponent");
}

void HpStageChangeComponent::update_death_hp() const {
    HpComponent* hp = hp_component();
    // A last threshold of 0 leaves the death threshold as it is.
    if (hp && !boundary_value_hp.empty() && boundary_value_hp.back() != 0)
        hp->set_death_hp(boundary_value_hp.back());
}

bool HpStageChangeComponent::character_gone() const {
    const Node* character = owner();
    return !character || character->is_queued_for_deletion();
}

}  // namespace lk::game

/*
 * Bursts on the enemies in reach, sharing a fixed total among them. Two triggers meet in
 * attack_once: the method registered by name in the constructor, and a bite taken with enough hit
 * points. add_kind_components builds the player for the shell pieces, and attack_once later finds
 * it by the same name. Hit-point losses are wired through to the stage component as well.
 */
#include "game/character/plant/plant_058_litch.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "game/character/character_clip.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/core/random_source.h"

namespace lk::game {

const PlantKindClass<PLant058Litch> kPLant058LitchClass{PlantType::P058Litch};

PLant058Litch::PLant058Litch() : Plant000ShooterBase("PLant058Litch", PlantType::P058Litch) {
    register_method("attack_once", [this] { attack_once(); });
}

// Whole-number division: 3 enemies give min(33, 20) = 20, 8 give 12, and above 100 enemies the
// share falls to 0. An n of 0 is answered before the division.
int PLant058Litch::burst_value(int n) {
    return n > 0 ? std::min(kBurstTotal / n, kBurstCap) : 0;
}

void PLant058Litch::add_kind_components(const CharacterKindEntry& entry) {
    Plant000ShooterBase::add_kind_components(entry);
    auto player = std::make_unique<AnimationPlayer>(std::string(kFragmentPlayer));
    for (std::string_view clip : kFragments) {
        // A clip that does not load is left out, and attack_once checks has_animation before it
        // plays one.
        if (Ref<AnimationClip> loaded = CharacterClip::clip_of(entry.rig + "/" + std::string(clip) + ".json"))
            player->add_animation(std::string(clip), loaded);
    }
    CharacterSceneBuilder::add_owned(*this, std::move(player), *this);
}

void PLant058Litch::ready_norm_signal_connect() {
    Plant000ShooterBase::ready_norm_signal_connect();
    auto* stages = get_node_as<HpStageChangeComponent>("%HpStageChangeComponent");
    if (HpComponent* hp = hp_component(); hp && stages)
        hp->signal_hp_loss.connect(
            stages, [stages](int curr_hp, bool drop) { stages->judge_body_change(curr_hp, drop); });
}

void PLant058Litch::attack_once() {
    const std::vector<Character000Base*> enemies = enemies_in_reach();
    strike_all(enemies, burst_value(int(enemies.size())), AttackMode::Real);
    const std::string_view clip = kFragments[RandomSource::global().index(2)];
    if (auto* player = get_node_as<AnimationPlayer>(kFragmentPlayer); player && player->has_animation(clip))
        player->play(clip, 0.0);
}

// The test is strict: a bite at exactly 300 hit points does not burst.
void PLant058Litch::_be_zombie_eat_once_special(Character000Base* /*attack_zombie*/) {
    const HpComponent* hp = hp_component();
    if (hp && hp->curr_hp() > kBiteBurstAbove)
        attack_once();
}

}  // namespace lk::game

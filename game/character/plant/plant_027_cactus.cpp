/*
 * Switches the cactus between a low and a high stance. A change of the attack state leads to
 * judge_rise, which plays a clip; the clip's method keys call anim_rise_start and anim_rise_end,
 * which hold back the shots and then change the targets. is_rise is the state they share.
 */
#include "game/character/plant/plant_027_cactus.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_cactus.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

const PlantKindClass<Plant027Cactus> kPlant027CactusClass{PlantType::P027Cactus};

using Factor = AttackComponentBase::E_IsAttackFactors;

Plant027Cactus::Plant027Cactus() : Plant000ShooterBase("Plant027Cactus", PlantType::P027Cactus) {
    // The names must match the method keys in the rise and lower clips, or the shots would neither
    // pause nor change targets.
    register_method("anim_rise_start", [this] { anim_rise_start(); });
    register_method("anim_rise_end", [this] { anim_rise_end(); });
}

std::unique_ptr<AttackComponentBulletBase> Plant027Cactus::make_attack_component() const {
    return std::make_unique<AttackComponentBulletCactus>();
}

AttackComponentBulletCactus* Plant027Cactus::cactus_attack() const {
    return dynamic_cast<AttackComponentBulletCactus*>(attack_component());
}

void Plant027Cactus::ready_norm_signal_connect() {
    Plant000ShooterBase::ready_norm_signal_connect();
    if (AttackComponentBulletCactus* attack = cactus_attack())
        attack->signal_change_is_attack.connect(this, [this](bool) { judge_rise(); });
}

void Plant027Cactus::judge_rise() {
    AttackComponentBulletCactus* attack = cactus_attack();
    DetectComponent* detector = attack ? attack->detect_component() : nullptr;
    // A missing attack component or detector counts as no zombie in the sky, so the cactus goes or
    // stays low.
    const bool rise = detector && detector->judge_zombie_in_sky();
    // Only a change of stance goes on, so a repeated signal does not restart the clip.
    if (rise == is_rise)
        return;
    // Stored before the clip starts, because anim_rise_end and held_clip read it as the new
    // stance.
    is_rise = rise;
    attack->on_cactus_update_is_rise(rise);
    AnimationPlayer* player = animation_player();
    const std::string_view clip = rise ? kRise : kLower;
    if (player && player->has_animation(clip)) {
        player->play(clip);
    } else {
        // With no clip there are no method keys, so both steps run at once and the targets still
        // change.
        anim_rise_start();
        anim_rise_end();
    }
}

void Plant027Cactus::anim_rise_start() {
    if (AttackComponentBulletCactus* attack = cactus_attack())
        attack->update_is_attack_factors(false, Factor::Anim);
}

void Plant027Cactus::anim_rise_end() {
    AttackComponentBulletCactus* attack = cactus_attack();
    if (!attack)
        return;
    // The targets change before the Anim condition allows shots again, so no shot goes out in the
    // new stance with the old targets.
    attack->update_bullet_can_attack_zombie_status(is_rise);
    attack->update_is_attack_factors(true, Factor::Anim);
}

std::string_view Plant027Cactus::held_clip() const {
    return is_rise ? kIdleHigh : Plant000ShooterBase::held_clip();
}

}  // namespace lk::game

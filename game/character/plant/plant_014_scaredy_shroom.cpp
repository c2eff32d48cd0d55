/*
 * Builds a shooter whose attack is switched by fright. The fright component carries its own
 * detector, and its start and end signals lead to update_is_scared, which switches the listed
 * components and chooses a clip. held_clip supplies the pose between those changes, with sleep
 * ranking above fright.
 */
#include "game/character/plant/plant_014_scaredy_shroom.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/scaredy_component.h"
#include "game/character/components/sleep_component.h"

namespace lk::game {

const PlantKindClass<Plant014ScaredyShroom> kPlant014ScaredyShroomClass{PlantType::P014ScaredyShroom};

using Reason = ComponentNormBase::E_IsEnableFactor;

ScaredyComponent* Plant014ScaredyShroom::scaredy_component() const {
    return get_node_as<ScaredyComponent>("ScaredyComponent");
}

void Plant014ScaredyShroom::add_kind_components(const CharacterKindEntry& entry) {
    // The base runs first so that the attack and sleep lookups further down can find the
    // components it built.
    Plant000ShooterBase::add_kind_components(entry);
    auto* scaredy = CharacterSceneBuilder::add_owned(*this, std::make_unique<ScaredyComponent>(), *this);
    auto fright = std::make_unique<DetectComponent>();
    fright->is_lane = false;
    DetectComponent* detector = CharacterSceneBuilder::add_owned(*scaredy, std::move(fright), *this);
    const double reach = shooter_data().fright_length;
    // The box begins reach to the left and is twice as long, which centres it on the shroom: a
    // reach of 120 gives a length of 240, from x -120 to 120.
    add_rays(*detector, *this, {ShooterFamilyData::Ray{0.0, 2.0 * reach, kFrightHeight, {-reach, -30.0}}});
    if (AttackComponentBulletBase* attack = bullet_attack_component())
        scaredy->scaredy_influence_components.emplace_back(attack);
    if (SleepComponent* sleep = sleep_component())
        sleep->sleep_influence_components.emplace_back(scaredy);
}

void Plant014ScaredyShroom::ready_norm_signal_connect() {
    Plant000ShooterBase::ready_norm_signal_connect();
    ScaredyComponent* scaredy = scaredy_component();
    if (!scaredy)
        return;
    scaredy->signal_scaredy_start.connect(this, [this] { update_is_scared(true); });
    scaredy->signal_scaredy_end.connect(this, [this] { update_is_scared(false); });
}

void Plant014ScaredyShroom::update_is_scared(bool value) {
    // Compared before is_scared is overwritten, otherwise no call would count as a change and
    // neither transition clip would play.
    const bool changed = value != is_scared;
    is_scared = value;
    if (ScaredyComponent* scaredy = scaredy_component()) {
        for (const auto& ref : scaredy->scaredy_influence_components) {
            if (ComponentNormBase* component = ref.get())
                component->change_is_enabling(!value, Reason::Scaredy);
        }
    }
    AnimationPlayer* player = animation_player();
    const std::string_view clip = value ? kHide : kUnhide;
    // The transition clip needs a real change and an awake shroom. If fright ends because the
    // shroom has fallen asleep, "unhide" is skipped and the held clip is chosen instead.
    if (changed && player && player->has_animation(clip) && !is_sleeping())
        player->play(clip);
    else
        play_held_clip();
}

std::string_view Plant014ScaredyShroom::held_clip() const {
    return is_scared && !is_sleeping() ? kHidden : Plant000ShooterBase::held_clip();
}

}  // namespace lk::game

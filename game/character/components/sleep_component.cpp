#include "game/character/components/sleep_component.h"

#include "engine/anim/animation_clip.h"
#include "engine/render/sprite_2d.h"
#include "game/core/global.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

namespace {

// Three letters rising and fading, one after the other, over 2 s.
Ref<AnimationClip> zzz_clip() {
    auto clip = Ref<AnimationClip>::make(std::string(SleepComponent::kZzz), 2.0, true);
    const int rise = clip->add_value_track("Zzz", "position");
    clip->add_value_key(rise, 0.0, Vector2{0.0, 0.0});
    clip->add_value_key(rise, 2.0, Vector2{10.0, -24.0});
    const int fade = clip->add_value_track("Zzz", "modulate");
    clip->add_value_key(fade, 0.0, Color{1.0f, 1.0f, 1.0f, 0.0f});
    clip->add_value_key(fade, 0.4, Color{1.0f, 1.0f, 1.0f, 1.0f});
    clip->add_value_key(fade, 1.6, Color{1.0f, 1.0f, 1.0f, 1.0f});
    clip->add_value_key(fade, 2.0, Color{1.0f, 1.0f, 1.0f, 0.0f});
    return clip;
}

}  // namespace

SleepComponent::SleepComponent()
    : ComponentNormBase("SleepComponent"), anim_sleep_(make_child<AnimationPlayer>("AnimSleep")) {
    auto* zzz = make_child<Sprite2D>("Zzz");
    zzz->set_texture(kZzzTexture);
    anim_sleep_->add_animation(std::string(kZzz), zzz_clip());
    set_visible(false);
}

void SleepComponent::judge_is_sleeping() {
    const Global* global = Global::singleton();
    if (!global || !global->main_game())
        return;
    const auto* level = global->game_para_as<ResourceLevelData>();
    if (level && level->is_day)
        start_sleep();
    else
        end_sleep();
}

void SleepComponent::start_sleep() {
    is_sleeping_ = true;
    set_visible(true);
    anim_sleep_->play(kZzz);
    signal_is_sleep.emit();
}

void SleepComponent::end_sleep() {
    is_sleeping_ = false;
    no_sleep();
    signal_not_is_sleep.emit();
}

void SleepComponent::owner_update_speed(double speed_product) {
    anim_sleep_->set_speed_scale(speed_product);
}

void SleepComponent::no_sleep() {
    set_visible(false);
    anim_sleep_->stop();
}

}  // namespace lk::game

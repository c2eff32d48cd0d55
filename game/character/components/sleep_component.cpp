/*
 * Decides sleep from the nearest garden above the plant or, failing that, from the running level,
 * and keeps state, picture and signal in step. judge_is_sleeping leads to start_sleep or
 * end_sleep, or changes nothing when there is neither a garden nor a main game. The bobbing
 * tween's handle doubles as the mark that the picture is already bobbing.
 */
#include "game/character/components/sleep_component.h"

#include <memory>

#include "engine/render/sprite_2d.h"
#include "game/core/garden_screen.h"
#include "game/core/global.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

SleepComponent::SleepComponent() : ComponentNormBase("SleepComponent") {
    auto zzz = std::make_unique<Sprite2D>("Zzz");
    zzz->set_texture(kZzzTexture);
    add_child(std::move(zzz));
    set_visible(false);
}

void SleepComponent::judge_is_sleeping() {
    for (const Node* up = parent(); up; up = up->parent()) {
        if (const auto* garden = dynamic_cast<const GardenScreen*>(up)) {
            if (garden->is_green_house_on_show())
                start_sleep();
            else
                end_sleep();
            return;
        }
    }
    const Global* global = Global::singleton();
    if (!global || !global->main_game())
        return;
    // Level data that is absent or of another type counts as night, so the plant wakes.
    const auto* level = global->game_para_as<ResourceLevelData>();
    if (level && level->is_day)
        start_sleep();
    else
        end_sleep();
}

void SleepComponent::start_sleep() {
    is_sleeping_ = true;
    set_visible(show_picture);
    if (show_picture)
        play_zzz();
    signal_is_sleep.emit();
}

void SleepComponent::end_sleep() {
    is_sleeping_ = false;
    set_visible(false);
    if (zzz_)
        zzz_->kill();
    // Cleared as well as killed, because play_zzz starts nothing while a handle is held.
    zzz_ = nullptr;
    signal_not_is_sleep.emit();
}

void SleepComponent::owner_update_speed(double speed_product) {
    anim_speed_ = speed_product;
    if (zzz_)
        zzz_->set_speed_scale(anim_speed_);
}

void SleepComponent::play_zzz() {
    Node2D* zzz = get_node_as<Node2D>("Zzz");
    if (!zzz || zzz_)
        return;
    zzz_ = create_tween(this);
    if (!zzz_)
        return;
    zzz_->set_loops(0);
    // The speed may have changed while no tween existed, so the stored value is applied to each
    // new one.
    zzz_->set_speed_scale(anim_speed_);
    zzz_->tween_property(zzz, &Node2D::position, &Node2D::set_position, Vector2{4.0, -6.0}, kBobSeconds);
    zzz_->tween_property(zzz, &Node2D::position, &Node2D::set_position, Vector2{0.0, 0.0}, kBobSeconds);
}

}  // namespace lk::game

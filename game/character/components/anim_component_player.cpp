/*
 * Maps the adapter's speed calls onto a single animation player, found in _ready and held weakly,
 * so that calls without a player do nothing.
 */
#include "game/character/components/anim_component_player.h"

#include "engine/core/log.h"

namespace lk::game {

void AnimComponentPlayer::_ready() {
    auto* player = get_node_as<AnimationPlayer>(animation_player_path);
    LK_FAIL_COND(!player, "no animation player at \"" + animation_player_path + "\" for " + get_path());
    animation_player_ = player;
    // Stored once, so products do not pile up: with an origin of 2, products 0.5 and then 0.5
    // again both give 1, not 0.5.
    set_animation_origin_speed(player->speed_scale());
    player->animation_finished.connect(this,
                                       [this](const std::string& name) { _on_animation_finished(name); });
}

void AnimComponentPlayer::owner_update_speed(double speed_product) {
    if (auto* player = animation_player_.get())
        player->set_speed_scale(get_animation_origin_speed() * speed_product);
}

void AnimComponentPlayer::update_anim_speed_scale(double speed_scale) {
    if (auto* player = animation_player_.get())
        player->set_speed_scale(speed_scale);
}

void AnimComponentPlayer::stop_anim() {
    if (auto* player = animation_player_.get())
        player->pause();
}

}  // namespace lk::game

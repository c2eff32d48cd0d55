/*
 * Drives four animation players as one: speed changes and pauses go to every player that was
 * found, while the first alone supplies the origin speed and the finished notices. Players are
 * held weakly, so one that is gone is passed over.
 */
#include "game/character/components/anim_component_bobsled.h"

#include "engine/core/log.h"

namespace lk::game {

void AnimComponentBobsled::_ready() {
    for (size_t i = 0; i < animation_player_paths.size(); ++i) {
        auto* player = get_node_as<AnimationPlayer>(animation_player_paths[i]);
        if (!player) {
            print_error("no animation player at \"" + animation_player_paths[i] + "\" for " + get_path());
            continue;
        }
        animation_players_[i] = player;
    }
    auto* lead = animation_players_[0].get();
    // Without the lead the origin speed stays unset and no finished notice is ever connected.
    if (!lead)
        return;
    set_animation_origin_speed(lead->speed_scale());
    lead->animation_finished.connect(this, [this](const std::string& name) { _on_animation_finished(name); });
}

void AnimComponentBobsled::owner_update_speed(double speed_product) {
    // Without the lead the origin speed would be -1, and the other riders would be given a
    // negative speed.
    if (animation_players_[0])
        set_speed_scale(get_animation_origin_speed() * speed_product);
}

void AnimComponentBobsled::update_anim_speed_scale(double speed_scale) {
    set_speed_scale(speed_scale);
}

void AnimComponentBobsled::stop_anim() {
    for (const auto& ref : animation_players_) {
        if (auto* player = ref.get())
            player->pause();
    }
}

void AnimComponentBobsled::set_speed_scale(double speed_scale) {
    for (const auto& ref : animation_players_) {
        if (auto* player = ref.get())
            player->set_speed_scale(speed_scale);
    }
}

}  // namespace lk::game

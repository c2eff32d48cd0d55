/*
 * Looks up a boss state in a fixed table, plays the matching clip on a weakly held player and
 * remembers the state name. That remembered name, not the player, answers later questions about
 * the current state. _ready has to find the player first; until then a travel, a speed change or a
 * stop does nothing.
 */
#include "game/character/zombie/boss/boss_anim_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk::game {

std::string_view BossAnimController::clip_of(std::string_view state) {
    const auto* found = std::ranges::find(STATE_TO_ANIM, state, &StateClip::first);
    return found == STATE_TO_ANIM.end() ? std::string_view() : found->second;
}

bool BossAnimController::is_decelerate_state(std::string_view state) {
    return std::ranges::find(DECELERATE_STATES, state) != DECELERATE_STATES.end();
}

void BossAnimController::_ready() {
    set_animation_origin_speed(1.0);
    auto* player = get_node_as<AnimationPlayer>(animation_player_path);
    // On failure player_ stays null, which every other method here checks for.
    LK_FAIL_COND(!player, "the boss has no animation player at \"" + animation_player_path + "\"");
    player_ = player;
    player->animation_finished.connect(this, [this](const std::string& clip) {
        const AnimationPlayer* owner_player = player_.get();
        const Ref<AnimationClip> finished = owner_player ? owner_player->get_animation(clip) : nullptr;
        if (finished && !finished->loop())
            _on_animation_finished(clip);
    });
}

void BossAnimController::travel_to(std::string_view state, double /*blend*/) {
    const std::string_view clip = clip_of(state);
    AnimationPlayer* player = player_.get();
    // All refusals come before current_state_ is written, so the recorded state is one whose clip
    // the player really had.
    if (clip.empty() || !player || !player->has_animation(clip))
        return;
    current_state_ = std::string(state);
    player->play(clip);
}

std::string BossAnimController::get_current_state() const {
    if (!current_state_.empty())
        return current_state_;
    const AnimationPlayer* player = player_.get();
    if (!player)
        return {};
    // Reverse lookup by clip name: "Zombie_boss_stomp_2" gives "Stomp2", and a clip outside the
    // table gives "".
    const std::string& playing = player->current_animation();
    const auto* found = std::ranges::find(STATE_TO_ANIM, std::string_view(playing), &StateClip::second);
    return found == STATE_TO_ANIM.end() || playing.empty() ? std::string() : std::string(found->first);
}

bool BossAnimController::is_head_animation() const {
    const std::string state = get_current_state();
    // "HeadEnter" and "HeadLeave" do not count. As the state outlives its clip, "HeadAttack3"
    // counts until the next travel.
    return state == "HeadIdle" || std::ranges::find(HEAD_ATTACK_STATES, state) != HEAD_ATTACK_STATES.end();
}

void BossAnimController::set_speed_scale(double scale) {
    if (AnimationPlayer* player = player_.get())
        player->set_speed_scale(scale);
}

double BossAnimController::speed_scale() const {
    const AnimationPlayer* player = player_.get();
    return player ? player->speed_scale() : 0.0;
}

void BossAnimController::stop_anim() {
    if (AnimationPlayer* player = player_.get())
        player->stop();
}

}  // namespace lk::game

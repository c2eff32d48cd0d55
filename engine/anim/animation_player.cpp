/*
 * Turns play requests and frame steps into movement of a single AnimationPlayback, which does the
 * work on the nodes. A request looks the clip up in the library by name, starts the playback and
 * switches on the step hook that matches the process callback; that hook then feeds scaled time to
 * advance until the clip ends or is paused. The assigned name outlives the playback, so an ended
 * or stopped clip can be played again without naming it.
 */
#include "engine/anim/animation_player.h"

#include "engine/core/log.h"

namespace lk {

void AnimationPlayer::add_animation(std::string name, Ref<AnimationClip> clip) {
    LK_FAIL_COND(!clip, "no clip given for \"" + name + "\"");
    for (auto& [n, c] : library_) {
        if (n == name) {
            c = std::move(clip);
            return;
        }
    }
    library_.emplace_back(std::move(name), std::move(clip));
}

const Ref<AnimationClip>* AnimationPlayer::find(std::string_view name) const {
    for (const auto& [n, c] : library_) {
        if (n == name)
            return &c;
    }
    return nullptr;
}

Ref<AnimationClip> AnimationPlayer::get_animation(std::string_view name) const {
    const Ref<AnimationClip>* clip = find(name);
    return clip ? *clip : Ref<AnimationClip>();
}

void AnimationPlayer::play(std::string_view name, double from) {
    // With nothing assigned yet the name stays empty, and the lookup below decides as for any
    // other name.
    if (name.empty())
        name = assigned_;
    const Ref<AnimationClip>* clip = find(name);
    if (!clip) {
        print_error("animation player \"" + this->name() + "\" has no animation \"" + std::string(name) +
                    "\"");
        return;
    }
    // The clip is compared as well as the name, so a clip replaced in the library under the same
    // name starts afresh instead of resuming the old one.
    const bool same = name == assigned_ && playback_.clip() == *clip;
    // A negative from means no start was asked for. With the head at 0.4, play("walk") on a paused
    // "walk" resumes at 0.4, while play("walk", 0.0) restarts it.
    if (same && from < 0.0 && playback_.has_clip() && !playback_.at_end()) {
        set_playing(true);  // playing goes on, paused resumes
        return;
    }
    assigned_ = std::string(name);
    Node* root = get_node(root_node_);
    if (!root)
        print_error("animation player \"" + this->name() + "\" finds no root node at \"" + root_node_ + "\"");
    playback_.start(*clip, root, from < 0.0 ? 0.0 : from, this);
    set_playing(true);
}

void AnimationPlayer::stop() {
    playback_.clear();
    set_playing(false);
}

void AnimationPlayer::pause() {
    set_playing(false);
}

const std::string& AnimationPlayer::current_animation() const {
    static const std::string kNone;
    return playback_.has_clip() && !playback_.at_end() ? assigned_ : kNone;
}

void AnimationPlayer::set_speed_scale(double scale) {
    // Written as a negated comparison so that NaN is refused too.
    LK_FAIL_COND(!(scale >= 0.0), "an animation player's speed cannot be negative");
    speed_scale_ = scale;
}

void AnimationPlayer::set_process_callback(ProcessCallback callback) {
    callback_ = callback;
    // Reapplies the current state, so a playing clip moves to the new hook at once and a paused
    // one stays paused.
    set_playing(playing_);
}

// The one place that writes playing_, keeping it in step with the hooks: at most one is on, and
// Manual leaves both off.
void AnimationPlayer::set_playing(bool playing) {
    playing_ = playing;
    set_physics_process(playing && callback_ == ProcessCallback::Physics);
    set_process(playing && callback_ == ProcessCallback::Idle);
}

void AnimationPlayer::advance(double delta) {
    if (!playing_)
        return;
    switch (playback_.advance(delta * speed_scale_)) {
        case AnimationPlayback::Step::Interrupted:
            return;  // a method key freed this player or started something else
        case AnimationPlayback::Step::Ended: {
            // Cleared before the signal, so a handler that calls play() keeps its new clip
            // running.
            set_playing(false);
            // Copied because a handler may start another clip, which overwrites assigned_, or free
            // this player; no member is read after the emit.
            const std::string finished = assigned_;
            animation_finished.emit(finished);
            return;
        }
        case AnimationPlayback::Step::Idle:
        case AnimationPlayback::Step::Running:
            return;
    }
}

void AnimationPlayer::_physics_process(double delta) {
    advance(delta);
}

void AnimationPlayer::_process(double delta) {
    advance(delta);
}

bool AnimationPlayer::set_property(std::string_view name, const Variant& value) {
    if (name == "speed_scale" && value.is_number()) {
        set_speed_scale(value.to_real());
    } else if (name == "current_animation" && value.get_string()) {
        if (value.get_string()->empty()) {
            stop();
        } else {
            play(*value.get_string());
        }
    } else {
        return Node::set_property(name, value);
    }
    return true;
}

Variant AnimationPlayer::get_property(std::string_view name) const {
    if (name == "speed_scale")
        return speed_scale_;
    if (name == "current_animation")
        return current_animation();
    return Node::get_property(name);
}

}  // namespace lk

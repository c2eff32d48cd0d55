/*
 * Steps the main input first and then, while a shot is active, the shot, so where both set the
 * same thing the shot's value lands last. Requests are only stored when made; the next process()
 * acts on the latest one. A false result from either input ends the step at once and goes to the
 * caller.
 */
#include "engine/anim/animation_node_one_shot.h"

namespace lk {

namespace {
constexpr double kEpsilon = 1e-9;
}  // namespace

void AnimationNodeOneShot::restart(AnimationTree& tree) {
    active_ = false;
    fading_ = false;
    request_ = Request::None;
    if (AnimationNode* main = input(kMain))
        main->restart(tree);
}

void AnimationNodeOneShot::end_shot() {
    active_ = false;
    fading_ = false;
    // The shot may have set what the main input animates; put the main pose back.
    if (AnimationNode* main = input(kMain))
        main->reapply();
}

bool AnimationNodeOneShot::process(AnimationTree& tree, double delta) {
    AnimationNode* main = input(kMain);
    AnimationNode* shot = input(kShot);
    const Request r = request_;
    // Cleared before the inputs run, so a request made during their processing is kept for the
    // next step.
    request_ = Request::None;
    switch (r) {
        case Request::Fire:
            if (shot) {
                active_ = true;
                fading_ = false;
                shot->restart(tree);
            }
            break;
        case Request::Abort:
            if (active_)
                end_shot();
            break;
        case Request::FadeOut:
            // Asking again during a fade does not restart the countdown.
            if (active_ && !fading_) {
                fading_ = true;
                fade_left_ = fadeout_time_;
            }
            break;
        case Request::None:
            break;
    }
    if (main && !main->process(tree, delta))
        return false;
    if (!active_)
        return true;
    // Covers a shot input that is gone and a fade-out time of 0, which ends the shot here without
    // stepping it again.
    if (!shot || (fading_ && fade_left_ <= kEpsilon)) {
        end_shot();
        return true;
    }
    if (!shot->process(tree, delta))
        return false;
    // Runs down without a fade too, which has no effect: the value is set when a fade begins and
    // read only during one. With 0.1 s left and steps of 0.05 s, the second step ends the shot.
    fade_left_ -= delta;
    if (shot->ended() || (fading_ && fade_left_ <= kEpsilon))
        end_shot();
    return true;
}

void AnimationNodeOneShot::reapply() {
    if (AnimationNode* main = input(kMain))
        main->reapply();
    if (AnimationNode* shot = input(kShot); shot && active_)
        shot->reapply();
}

bool AnimationNodeOneShot::ended() const {
    const AnimationNode* main = input(kMain);
    // Only the main input counts; a shot still playing does not hold this back.
    return main && main->ended();
}

bool AnimationNodeOneShot::set_parameter(std::string_view name, const Variant& value) {
    if (name != "request" || !value.is_number())
        return false;
    // A negative result falls outside the range of Request and is refused below.
    const int64_t r = value.to_int(-1);
    if (r < 0 || r > int64_t(Request::FadeOut))
        return false;
    request_ = Request(r);
    return true;
}

Variant AnimationNodeOneShot::get_parameter(std::string_view name) const {
    if (name == "active")
        return active_;
    if (name == "request")
        return int(request_);
    return {};
}

}  // namespace lk

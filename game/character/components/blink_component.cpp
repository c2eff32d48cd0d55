/*
 * Drives the eyelid sprites from a repeating timer, with one coroutine per eyelid for each blink.
 * The random interval is drawn when the timer is started, not for each blink. Disabling stops the
 * timer and hides the lids at once, while a blink that is waiting checks the state itself when it
 * resumes.
 */
#include "game/character/components/blink_component.h"

#include <memory>

#include "game/core/random_source.h"

namespace lk::game {

BlinkComponent::BlinkComponent() : ComponentNormBase("BlinkComponent") {
    auto timer = std::make_unique<Timer>("BlinkTimer");
    timer->set_one_shot(false);
    blink_timer_ = add_child(std::move(timer));
    blink_timer_->timeout.connect(this, [this] { _on_blink_timer_timeout(); });
}

void BlinkComponent::_ready() {
    ComponentNormBase::_ready();
    blink_timer_->set_wait_time(blink_time);
    if (is_enabling())
        start_timer();
}

void BlinkComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // Outside the tree nothing is started here; _ready starts the timer later if the component is
    // enabled by then.
    if (is_enabling() && is_inside_tree())
        start_timer();
}

void BlinkComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    if (is_enabling())
        return;
    blink_timer_->stop();
    hide_eyelids();
}

void BlinkComponent::start_timer() {
    if (all_blink_body_change.empty())
        return;
    // A blink_time of 5 gives 4 to 6 seconds. It has to be above 1 for the interval to stay
    // positive.
    const double interval = blink_time + RandomSource::global().randf_range(-1.0, 1.0);
    blink_timer_->set_wait_time(interval);
    blink_timer_->start(interval);
}

void BlinkComponent::_on_blink_timer_timeout() {
    if (!is_enabling())
        return;
    for (const Eyelid& eyelid : all_blink_body_change)
        run(blink(eyelid));
}

// Takes the eyelid by value, because the coroutine outlives the loop that starts it; the picture
// references below point into this copy.
Task BlinkComponent::blink(Eyelid eyelid) {
    Sprite2D* lid = eyelid.sprite.get();
    if (!lid || eyelid.pictures.empty())
        co_return;
    const std::string& first = eyelid.pictures.front();
    // With a single picture all three steps show the same one, so the lid simply stays on for 0.3
    // s.
    const std::string& second = eyelid.pictures.size() > 1 ? eyelid.pictures[1] : first;
    for (const std::string* picture : {&first, &second, &first}) {
        lid->set_texture(*picture);
        lid->set_visible(true);
        co_await wait(kBlinkStep, Clock::Scaled);
        // The sprite can be freed during the wait, so the weak reference is tested before lid is
        // used again.
        if (!is_enabling() || !eyelid.sprite.is_alive()) {
            if (Sprite2D* still = eyelid.sprite.get())
                still->set_visible(false);
            co_return;
        }
    }
    if (show)
        lid->set_texture(eyelid.pictures.back());
    else
        lid->set_visible(false);
}

void BlinkComponent::hide_eyelids() {
    for (const Eyelid& eyelid : all_blink_body_change) {
        if (Sprite2D* lid = eyelid.sprite.get())
            lid->set_visible(false);
    }
}

}  // namespace lk::game

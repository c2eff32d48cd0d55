#include "game/character/components/blink_component.h"

#include "game/core/random_source.h"

namespace lk::game {

BlinkComponent::BlinkComponent()
    : ComponentNormBase("BlinkComponent"), timer_(make_child<Timer>("BlinkTimer")) {
    timer_->timeout.connect(this, [this] { _on_blink_timer_timeout(); });
}

Sprite2D* BlinkComponent::eyelid(const ResourceBodyChange& change) const {
    return change.sprite_change.empty() ? nullptr : get_node_as<Sprite2D>(change.sprite_change.front());
}

void BlinkComponent::_ready() {
    ComponentNormBase::_ready();
    timer_->set_wait_time(blink_time);
    if (is_enabling())
        start_timer();
}

void BlinkComponent::start_timer() {
    const double interval = blink_time + RandomSource::global().randf_range(-1.0, 1.0);
    timer_->set_wait_time(interval);
    timer_->start(interval);
}

void BlinkComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (is_enabling() && is_inside_tree())
        start_timer();
}

void BlinkComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    timer_->stop();
    hide_eyelids();
}

void BlinkComponent::_on_blink_timer_timeout() {
    if (!is_enabling())
        return;
    for (const Ref<ResourceBodyChange>& change : all_blink_body_change) {
        if (!change || change->sprite_change_texture.empty())
            continue;
        if (Sprite2D* lid = eyelid(*change))
            run(blink_once(WeakRef<Sprite2D>(lid), change->sprite_change_texture));
    }
}

Task BlinkComponent::blink_once(WeakRef<Sprite2D> eyelid, std::vector<std::string> pictures) {
    const std::string& first = pictures.front();
    const std::string& second = pictures.size() > 1 ? pictures[1] : first;
    const std::string* sequence[] = {&second, &first};
    eyelid->set_texture(first);
    eyelid->set_visible(true);
    for (const std::string* picture : sequence) {
        co_await wait(kBlinkStep, Clock::Scaled);
        if (!eyelid)
            co_return;
        if (!is_enabling()) {
            eyelid->set_visible(false);
            co_return;
        }
        eyelid->set_texture(*picture);
    }
    co_await wait(kBlinkStep, Clock::Scaled);
    if (!eyelid)
        co_return;
    if (show && is_enabling())
        eyelid->set_texture(pictures.back());
    else
        eyelid->set_visible(false);
}

void BlinkComponent::hide_eyelids() const {
    for (const Ref<ResourceBodyChange>& change : all_blink_body_change) {
        if (Sprite2D* lid = change ? eyelid(*change) : nullptr)
            lid->set_visible(false);
    }
}

}  // namespace lk::game

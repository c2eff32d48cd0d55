#include "game/character/components/charred_component.h"

#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"

namespace lk::game {

void CharredComponent::play_charred_anim() {
    Character000Base* owner = owner_character.get();
    if (Node* lane = owner ? owner->parent() : nullptr)
        reparent(lane);
    set_visible(true);
}

void CharredComponentBlackAnim::play_charred_anim() {
    Character000Base* owner = owner_character.get();
    BodyCharacter* body = owner ? owner->body() : nullptr;
    CharredComponent::play_charred_anim();
    if (body) {
        body->body_charred_black();
        body->copy_body_into(*this);
    }
    run(crumble_and_free());
}

Task CharredComponentBlackAnim::crumble_and_free() {
    co_await wait(kStandSeconds);
    if (auto* copy = get_node_as<BodyCharacter>("Body")) {
        if (Ref<Tween> crumble = create_tween(copy)) {
            const Vector2 s = copy->scale();
            Color gone = copy->modulate();
            gone.a = 0.0f;
            crumble
                ->tween_property(copy, &Node2D::scale, &Node2D::set_scale,
                                 Vector2{s.x * 1.2, s.y * kCrumbledHeight}, kCrumbleSeconds)
                ->set_trans(TransitionType::Quad)
                ->set_ease(EaseType::In);
            crumble->parallel()->tween_property(copy, &CanvasItem::modulate, &CanvasItem::set_modulate, gone,
                                                kCrumbleSeconds);
        }
    }
    co_await wait(kSeconds - kStandSeconds);
    queue_free();
}

}  // namespace lk::game

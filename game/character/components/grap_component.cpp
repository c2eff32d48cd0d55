/*
 * Drags a zombie under water in timed steps. activate_it_to_grap_zombie fastens the picture to the
 * zombie's body and starts drown, a coroutine that winds the grab, begins the death, sinks the
 * body and ends the death. drown holds the zombie weakly and looks it up again after each wait,
 * since the zombie may be gone by then.
 */
#include "game/character/components/grap_component.h"

#include "engine/render/sprite_2d.h"
#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/plant/plant_splash.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

GrapComponent::GrapComponent() : Node2D("GrapComponent") {
    auto grab = std::make_unique<Sprite2D>("KelpGrab");
    grab->set_texture(kGrabPicture);
    grab->set_offset({0.0, -40.0});
    add_child(std::move(grab));
    set_visible(false);
}

void GrapComponent::activate_it_to_grap_zombie(Zombie000Base& zombie) {
    if (is_grapping_)
        return;
    BodyCharacter* body = zombie.body();
    if (!body)
        return;
    // Set only once a body is found, so a failed attempt leaves the component free to try again.
    is_grapping_ = true;
    const Node2D* under = zombie.shadow();
    Vector2 at = (under ? under : static_cast<Node2D*>(&zombie))->global_position();
    if (zombie.curr_be_attack_status() & Zombie000Base::kIsDownPool)
        at.y += kUnderWaterDrop;
    // As a child of the body the grab sinks with it. The position is set after the move so that it
    // holds under the new parent.
    reparent(body);
    set_global_position(at);
    set_visible(true);
    zombie.be_grap_in_pool();
    run(drown(WeakRef<Zombie000Base>(&zombie)));
}

Task GrapComponent::drown(WeakRef<Zombie000Base> zombie) {
    if (auto* grab = get_node_as<Node2D>("KelpGrab")) {
        if (Ref<Tween> wind = create_tween(grab)) {
            grab->set_scale({0.4, 0.2});
            wind->tween_property(grab, &Node2D::scale, &Node2D::set_scale, Vector2{1.0, 1.0}, kGrabSeconds)
                ->set_trans(TransitionType::Back)
                ->set_ease(EaseType::Out);
        }
    }
    co_await wait(kGrabSeconds);
    Zombie000Base* held = zombie.get();
    if (!held)
        co_return;
    held->character_death_not_disappear();
    add_splash(*held, global_position(), z_index() + kSplashAbove);
    if (BodyCharacter* body = held->body()) {
        if (Ref<Tween> sink = create_tween(body)) {
            const Vector2 down = body->position() + Vector2{0.0, kSinkDepth};
            sink->tween_property(body, &Node2D::position, &Node2D::set_position, down, kSinkSeconds);
            // Both steps aim at the same point, computed once, so this one does not sink the body
            // deeper; the wait below spans the length of both.
            sink->tween_property(body, &Node2D::position, &Node2D::set_position, down, kSinkSeconds);
        }
    }
    co_await wait(2.0 * kSinkSeconds);
    if (Zombie000Base* still = zombie.get()) {
        still->is_can_death_language = false;
        still->character_death_disappear();
    }
}

}  // namespace lk::game

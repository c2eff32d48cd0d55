/*
 * Moves a zombie's body up and down while its root stays on the cell. The expected order is
 * start_in_the_sky, then drop, then rise, since each move is a shift from the body's current
 * position and not a jump to a fixed height. The functions keep no state of their own: it lives in
 * the zombie's nodes and components.
 */
#include "game/character/zombie/zombie_sky_drop.h"

#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/components/move_component.h"
#include "game/character/plant/plant_038_umbrella_leaf.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

namespace {

// Null when the zombie has no such node; the moves below then leave the body alone.
Node2D* body_correct(Zombie000Base& zombie) {
    return zombie.get_node_as<Node2D>("Body/BodyCorrect");
}

}  // namespace

// Nothing here lifts the three holds again, so the caller has to enable the components for the
// same reason, Character. A second call would raise the body by another 600.
void ZombieSkyDrop::start_in_the_sky(Zombie000Base& zombie) {
    using Reason = ComponentNormBase::E_IsEnableFactor;
    if (MoveComponent* move = zombie.move_component())
        move->disable_component(Reason::Character);
    if (AttackComponentBase* attack = zombie.attack_component())
        attack->disable_component(Reason::Character);
    if (HurtBoxComponent* boxes = zombie.hurt_box_component())
        boxes->disable_component(Reason::Character);
    if (Node2D* correct = body_correct(zombie))
        correct->set_position(correct->position() - Vector2{0.0, kHeight});
}

Ref<Tween> ZombieSkyDrop::drop(Zombie000Base& zombie) {
    Node2D* correct = body_correct(zombie);
    Ref<Tween> fall = correct ? create_tween(correct) : Ref<Tween>();
    if (fall) {
        // The target is worked out once, at the call: a body at y -600 lands at 0, but one that
        // was not raised first would end 600 below its place.
        fall->tween_property(correct, &Node2D::position, &Node2D::set_position,
                             correct->position() + Vector2{0.0, kHeight}, kDropSeconds)
            ->set_trans(TransitionType::Back)
            ->set_ease(EaseType::InOut);
    }
    return fall;
}

Task ZombieSkyDrop::rise(Zombie000Base& zombie) {
    if (Node2D* ground_shadow = zombie.shadow()) {
        // Not awaited: the shadow takes 0.5 seconds and the rise 1, so it is gone before the task
        // ends.
        if (Ref<Tween> shrink = create_tween(ground_shadow))
            shrink->tween_property(ground_shadow, &Node2D::scale, &Node2D::set_scale, Vector2{0.0, 0.0},
                                   kShadowShrinkSeconds);
    }
    Node2D* correct = body_correct(zombie);
    if (Ref<Tween> up = correct ? create_tween(correct) : Ref<Tween>()) {
        up->tween_property(correct, &Node2D::position, &Node2D::set_position,
                           correct->position() - Vector2{0.0, kHeight}, kRiseSeconds);
        // Without a body or a tween there is nothing to wait for and the task ends at once.
        co_await up->finished;
    }
}

void ZombieSkyDrop::play_clip(Zombie000Base& zombie, std::string_view clip) {
    auto* player = zombie.get_node_as<AnimationPlayer>("AnimationPlayer");
    // A missing player or clip is passed over silently, so a kind may lack some of the clips.
    if (player && player->has_animation(std::string(clip)))
        player->play(std::string(clip));
}

bool ZombieSkyDrop::open_umbrellas_over(std::array<int, 2> row_col) {
    const std::vector<Plant038UmbrellaLeaf*> leaves = Plant038UmbrellaLeaf::umbrellas_over(row_col);
    for (Plant038UmbrellaLeaf* leaf : leaves)
        leaf->activete_umbrella();
    return !leaves.empty();
}

}  // namespace lk::game

/*
 * Filters the area's signals down to pool water and passes them to the virtual on_pool_entered and
 * on_pool_exited, whose overrides decide on splash, sprites and body movement. The outcome leaves
 * through signal_change_is_swimming, which SwimBoxComponentNorm may send only after its sinking
 * tween. The movements are tasks started with run, so the handlers go on without waiting for them.
 * The zombie is held weakly and the body is fetched through it, so both are checked before use.
 */
#include "game/character/components/swim_box_component.h"

#include "engine/physics/area_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/pool_water.h"
#include "game/character/body_character.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/scene_registry.h"

namespace lk::game {

void SwimBoxComponent::_ready() {
    zombie_ = dynamic_cast<Zombie000Base*>(owner());
    if (auto* area = get_node_as<Area2D>(kAreaName)) {
        area->area_entered.connect(this, [this](Area2D* other) {
            if (is_pool(other))
                on_pool_entered();
        });
        area->area_exited.connect(this, [this](Area2D* other) {
            if (is_pool(other))
                on_pool_exited();
        });
    }
}

bool SwimBoxComponent::is_pool(const Area2D* area) {
    return area && area->owner_object_as<PoolWater>() != nullptr;
}

BodyCharacter* SwimBoxComponent::body() const {
    const Zombie000Base* owner_zombie = zombie();
    return owner_zombie ? owner_zombie->body() : nullptr;
}

void SwimBoxComponent::swap_sprites(bool swimming) {
    Zombie000Base* owner_zombie = zombie();
    const ResourceBodyChange* change = body_change_swim.get();
    // Without a zombie or a change resource nothing is swapped, and a path that leads to no sprite
    // is passed over.
    if (!owner_zombie || !change)
        return;
    for (const std::string& path : change->sprite_appear) {
        if (auto* sprite = owner_zombie->get_node_as<CanvasItem>(path))
            sprite->set_visible(swimming);
    }
    for (const std::string& path : change->sprite_disappear) {
        if (auto* sprite = owner_zombie->get_node_as<CanvasItem>(path))
            sprite->set_visible(!swimming);
    }
}

void SwimBoxComponent::appear_splash() {
    Zombie000Base* owner_zombie = zombie();
    Node2D* row = owner_zombie ? dynamic_cast<Node2D*>(owner_zombie->parent()) : nullptr;
    if (!row)
        return;
    const Node2D* shadow = owner_zombie->shadow();
    const Vector2 at = (shadow ? shadow->global_position() : owner_zombie->global_position()) +
                       Vector2{0.0, kSplashBelowShadow};
    // The row may be gone by the time the deferred call runs, hence the weak reference. The
    // position is fixed now, so the splash appears where the zombie entered or left.
    WeakRef<Node2D> lane_row(row);
    row->call_deferred([lane_row, at] {
        Node2D* parent = lane_row.get();
        std::unique_ptr<Node> node = SceneRegistry::SPLASH.instantiate();
        auto* splash = dynamic_cast<Node2D*>(node.get());
        if (!parent || !splash)
            return;
        // Added first, because a global position depends on the parent. The row owns the node from
        // here on, and splash still points to it.
        parent->add_child(std::move(node));
        splash->set_global_position(at);
    });
}

void SwimBoxComponentNorm::on_pool_entered() {
    swap_sprites(true);
    appear_splash();
    Zombie000Base* owner_zombie = zombie();
    if (owner_zombie && owner_zombie->is_seaweed) {
        // A seaweed zombie is put at full depth at once, without a tween, and rise_from_pool then
        // brings it up.
        if (BodyCharacter* sunk = body())
            sunk->set_position(sunk->position() + Vector2{0.0, kSinkDepth});
        run(rise_from_pool());
        signal_change_is_swimming.emit(true);
        return;
    }
    run(sink_then_report());
}

Task SwimBoxComponentNorm::rise_from_pool() {
    if (BodyCharacter* rising = body()) {
        co_await rising->zombie_body_up_from_pool();
        // It swims on: the water still hides what is under its line.
        if (BodyCharacter* swimming = body(); swimming && zombie() && zombie()->is_swimming)
            swimming->body_mask_start();
    }
}

Task SwimBoxComponentNorm::sink_then_report() {
    BodyCharacter* sinking = body();
    if (sinking) {
        // The mask goes on before the body moves, so the water line cuts it from the start of the
        // sinking.
        sinking->body_mask_start();
        Ref<Tween> tween = create_tween(sinking);
        if (tween) {
            tween->tween_property(sinking, &Node2D::position, &Node2D::set_position,
                                  sinking->position() + Vector2{0.0, kSinkDepth}, kSinkSeconds);
            // A cancelled tween ends the task without reporting that the zombie swims. With no
            // body or no tween there is nothing to wait for, and the report goes out at once.
            if (auto done = co_await tween->finished; done.cancelled())
                co_return;
        }
    }
    signal_change_is_swimming.emit(true);
}

void SwimBoxComponentNorm::on_pool_exited() {
    // Once the zombie has died, leaving the water brings no splash, no sprite swap, no rise and no
    // signal.
    if (owner_is_death())
        return;
    appear_splash();
    swap_sprites(false);
    run(rise_out());
    signal_change_is_swimming.emit(false);
}

Task SwimBoxComponentNorm::rise_out() {
    BodyCharacter* rising = body();
    if (!rising)
        co_return;
    Ref<Tween> tween = create_tween(rising);
    if (tween) {
        // Undoes the sinking relative to the body's position at this moment: a body at y 30 rises
        // to y 0.
        tween->tween_property(rising, &Node2D::position, &Node2D::set_position,
                              rising->position() - Vector2{0.0, kSinkDepth}, kSinkSeconds);
        if (auto done = co_await tween->finished; done.cancelled())
            co_return;
    }
    // The mask stays on until the rise is over, so that what is still under the water line remains
    // hidden; a cancelled rise leaves it on.
    if (BodyCharacter* out = body())
        out->body_mask_end();
}

// Only the splash and the report belong to this kind; it moves no body and swaps no sprites.
void SwimBoxComponentBaseSnorkle::on_pool_exited() {
    if (owner_is_death())
        return;
    appear_splash();
    signal_change_is_swimming.emit(false);
}

}  // namespace lk::game

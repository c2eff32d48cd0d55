/*
 * Detaches a body part from its zombie and simulates its fall. _ready() finds the zombie and sets
 * the start motion; either activation call then takes the first child as the drop body, turns on
 * physics and moves the node out of the zombie. _physics_process() moves only that child, in this
 * node's coordinates, until land() stops it and starts the fade. The zombie and the drop body are
 * held weakly, so both are checked before use.
 */
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/random_source.h"

namespace lk::game {

ZombieDropBase::ZombieDropBase(std::string name) : Node2D(std::move(name)) {
    register_method("acitvate_it", [this](const VariantList& args) {
        acitvate_it(args.empty() ? 0.0 : args[0].to_real());
        return Variant();
    });
    register_method("acitvate_it_on_ground", [this](const VariantList& args) {
        LK_FAIL_COND_V(args.empty() || !args[0].is_number(), Variant(),
                       "acitvate_it_on_ground of " + get_path() + " needs a global x");
        acitvate_it_on_ground(args[0].to_real());
        return Variant();
    });
}

void ZombieDropBase::_ready() {
    // Null when the owner is not a zombie; the part then falls without the swimming and rising
    // cases and goes under the battle root.
    zombie_ = dynamic_cast<Zombie000Base*>(owner());
    start_motion();
}

void ZombieDropBase::_physics_process(double delta) {
    Node2D* body = drop_body_.get();
    if (!is_active_ || landed_ || !body)
        return;
    // Speed is updated before position, and y grows downwards.
    velocity.y += gravity * delta;
    body->set_position(body->position() + velocity * delta);
    body->set_rotation(body->rotation() + rotation_speed * delta);
    // The slowing works against the spin's sign. Stopping below min_rotation_speed keeps it from
    // reversing: a spin of 0.5 rad/s slows for about 3 s and then stays near 0.2.
    if (std::abs(rotation_speed) >= min_rotation_speed)
        rotation_speed -= std::copysign(kSpinSlowing * delta, rotation_speed);
    if (body->position().y < ground_y)
        return;
    // Put back exactly on the ground before bouncing. With the default numbers, hits at about 200,
    // 100 and 50 px/s bounce back at 100, 50 and 25, and the next, at about 25, lands.
    body->set_position({body->position().x, ground_y});
    if (!is_swimming_ && std::abs(velocity.y) > min_bounce_speed)
        velocity.y = -velocity.y * bounce_damping;
    else
        land();
}

void ZombieDropBase::acitvate_it(double speed_x) {
    if (!take_drop_body())
        return;
    // Zero means no speed was given, so the one from start_motion() stays.
    if (speed_x != 0.0)
        velocity.x = speed_x;
    is_active_ = true;
    const Zombie000Base* zombie = zombie_.get();
    if (zombie && zombie->is_swimming) {
        ground_y = kSwimGroundY;
        is_swimming_ = true;
    }
    const bool rising = zombie && zombie->is_body_up_from_ground;
    const Node2D* row = leave_zombie();
    if (!rising || !row)
        return;
    // Turns the row's ground height into this node's coordinates, for a zombie whose body is still
    // coming up: a marker at global y 300 and a node at 260 give a ground_y of 40.
    if (const auto* marker = row->get_node_as<Node2D>(battle_nodes::kZombieCreatePosition))
        ground_y = marker->global_position().y - global_position().y;
}

void ZombieDropBase::acitvate_it_on_ground(double global_x) {
    Node2D* body = take_drop_body();
    if (!body)
        return;
    // Two steps because x is given globally and the height locally: the second keeps the x just
    // set and replaces only y.
    body->set_global_position({global_x, body->global_position().y});
    body->set_position({body->position().x, kOnGroundY});
    // Replaces the whole start velocity but leaves the spin. At the default gravity, 500 px/s
    // upwards lasts 1 s and carries the part about 250 px high.
    velocity = {RandomSource::global().randf_range(kOnGroundXSpeedRange.x, kOnGroundXSpeedRange.y),
                kOnGroundThrowUp};
    is_active_ = true;
    leave_zombie();
}

void ZombieDropBase::fade_and_delete() {
    Node2D* body = drop_body_.get();
    // With no drop body or no tween there is nothing to fade, and the node is freed at once.
    Ref<Tween> fade = body ? create_tween(this) : Ref<Tween>();
    if (!fade) {
        queue_free();
        return;
    }
    Color clear = body->modulate();
    clear.a = 0.0f;
    fade->tween_property(body, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeTime);
    fade->tween_callback([this] { queue_free(); }, this);
}

Node2D* ZombieDropBase::take_drop_body() {
    Node2D* body = child_count() > 0 ? dynamic_cast<Node2D*>(child(0)) : nullptr;
    LK_FAIL_COND_V(!body, nullptr, "the falling part " + get_path() + " has no picture as its first child");
    drop_body_ = body;
    set_physics_process(true);
    return body;
}

// Null means no lane row was found, even if the part did move under the battle root. acitvate_it()
// relies on this before it looks for the row's marker.
Node2D* ZombieDropBase::leave_zombie() {
    const BattleContext* battle = BattleContext::running();
    if (!battle)
        return nullptr;
    const Zombie000Base* zombie = zombie_.get();
    Node2D* row = zombie ? battle->zombie_row(zombie->lane) : nullptr;
    Node* target = row ? row : battle->root;
    if (parent() != target)
        reparent(target);
    return row;
}

void ZombieDropBase::land() {
    velocity = {};
    rotation_speed = 0.0;
    landed_ = true;
    set_physics_process(false);
    fade_and_delete();
}

}  // namespace lk::game

/*
 * Replaces a destroyed machine with copies of its parts that scatter while particles play. The
 * constructor builds the emitters idle; activate_it copies and launches the parts, moves the node
 * out of the owner and starts the emitters, in that order; _physics_process then moves the parts
 * until the end of the first emitter frees the node. owner_character and part_paths must be set
 * before activate_it, which works only once.
 */
#include "game/character/components/glissor_death_bomb.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "engine/render/canvas_item.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"
#include "game/core/random_source.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

namespace {

constexpr double kFireReach = 70.0;
constexpr double kSmokeReach = 60.0;
constexpr double kFlashGrow = 1.6;
constexpr double kFlashSeconds = 0.5;

}  // namespace

GlissorDeathBomb::GlissorDeathBomb(ParticleEmitter2D::Parameters bits) : Node2D("DeathBomb") {
    set_visible(false);
    body_ = add_child(std::make_unique<Node2D>("Body"));
    add_emitter("Smoke", bomb_particles::smoke_ring(kSmokeReach));
    add_emitter("Flash", bomb_particles::flash(kFlash, kFlashGrow, kFlashSeconds));
    add_emitter("Fire", bomb_particles::fire_ball(kFireReach));
    add_emitter("Shards", bomb_particles::machine_shards());
    add_emitter("Bits", std::move(bits));
    // An emitter switched off before its start reports finished too; only the blast's own end counts.
    emitters_.front()->finished.connect(this, [this] {
        if (is_activate)
            queue_free();
    });
}

ParticleEmitter2D* GlissorDeathBomb::add_emitter(std::string name, ParticleEmitter2D::Parameters params) {
    auto emitter = std::make_unique<ParticleEmitter2D>(std::move(name));
    emitter->set_parameters(std::move(params));
    emitter->set_emitting(false);
    return emitters_.emplace_back(add_child(std::move(emitter)));
}

void GlissorDeathBomb::activate_it() {
    if (is_activate)
        return;
    is_activate = true;
    set_visible(true);
    Character000Base* owner = owner_character.get();
    for (const std::string& path : part_paths) {
        const auto* shown = owner ? owner->get_node_as<Node2D>(path) : nullptr;
        if (!shown)
            continue;
        Node2D* copy = body_->add_child(copy_drawing(*shown));
        copy->set_visible(true);
        // The copy hangs under a different parent, so the global transform is what puts it exactly
        // over the part it replaces.
        copy->set_global_transform(shown->get_global_transform());
    }
    if (auto* machine = owner ? owner->get_node_as<CanvasItem>("Body/BodyCorrect") : nullptr)
        machine->set_visible(false);
    RandomSource& random = RandomSource::global();
    for (int i = 0; i < body_->child_count(); ++i) {
        auto* part = dynamic_cast<Node2D*>(body_->child(i));
        if (!part)
            continue;
        // A sideways draw of 0.75 gives (0.75, -1), normalized to (0.6, -0.8), so the part leaves
        // at (90, -120) px/s. Without normalizing, slanted parts would fly faster than upright
        // ones.
        const Vector2 direction = Vector2{random.randf_range(-kMaxSideways, kMaxSideways), -1.0}.normalized();
        flying_.push_back({part, direction * kSpeed, random.randf_range(-kMaxSpin, kMaxSpin)});
    }
    // From here on the blast can outlast the owner, whose children are freed along with it.
    if (Node* lane = owner ? owner->parent() : nullptr)
        reparent(lane);
    for (ParticleEmitter2D* emitter : emitters_)
        emitter->restart();
    set_physics_process(true);
}

void GlissorDeathBomb::_physics_process(double delta) {
    if (!is_activate)
        return;
    for (FlyingPart& flying : flying_) {
        Node2D* part = flying.part.get();
        if (!part)
            continue;
        part->set_global_position(part->global_position() + flying.velocity * delta);
        part->set_rotation(part->rotation() + flying.spin * delta * std::numbers::pi / 180.0);
        const double speed = flying.velocity.length();
        // Only the length shrinks, the direction stays: at 150 px/s a step of 0.1 s leaves 130.
        // The test avoids a division by zero for a part at rest, which still spins.
        if (speed > 0.0)
            flying.velocity = flying.velocity * (std::max(speed - kBraking * delta, 0.0) / speed);
    }
}

}  // namespace lk::game

/*
 * Holds the steps the explosion kinds share: a single activation that ends in the kind's own
 * _activate, and helpers that _activate can use for shaking, hit stop, bursts and the final
 * freeing.
 */
#include "game/fx/bomb_effect_base.h"

#include "game/battle_seams/battle_context.h"
#include "game/core/global.h"
#include "game/fx/hit_stop.h"

namespace lk::game {

BombEffectBase::BombEffectBase(std::string name) : Node2D(std::move(name)) {
    set_visible(false);
    register_method("activate_bomb_effect", [this](const VariantList&) {
        activate_bomb_effect();
        return Variant();
    });
}

void BombEffectBase::activate_bomb_effect() {
    // Repeated calls do nothing, so a blast cannot restart or be moved twice.
    if (activated_)
        return;
    activated_ = true;
    set_visible(true);
    if (is_inside_tree()) {
        // Moved before _activate, so the kind's steps start under the new parent.
        if (const BattleContext* battle = BattleContext::running(); battle && battle->bombs)
            reparent(battle->bombs);
    }
    _activate();
}

void BombEffectBase::shake(double strength) {
    if (Global* global = Global::singleton())
        global->strength = strength;
}

void BombEffectBase::hit_stop() const {
    if (SceneTree* scene_tree = tree())
        HitStop::start(*scene_tree);
}

ParticleEmitter2D* BombEffectBase::add_burst(std::string name, ParticleEmitter2D::Parameters params) {
    params.one_shot = true;
    auto* emitter = make_child<ParticleEmitter2D>(std::move(name));
    emitter->set_parameters(std::move(params));
    emitter->set_emitting(false);
    return emitter;
}

Task BombEffectBase::free_after(WeakRef<ParticleEmitter2D> emitter) {
    // An emitter that is already gone is not waited for; the effect is then freed at once.
    if (emitter)
        co_await emitter->finished;
    queue_free();
}

}  // namespace lk::game

/*
 * Builds two idle emitters and fires them together once; running_ counts those still going, and
 * the last one to finish frees the node.
 */
#include "game/character/components/zombie_death_bomb.h"

#include <memory>

#include "game/character/character_000_base.h"
#include "game/core/sound_manager.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

namespace {

constexpr double kSmokeReach = 50.0;

}  // namespace

ZombieDeathBomb::ZombieDeathBomb() : Node2D("ZombieDeathBomb") {
    for (auto [slot, name, params] :
         {std::tuple{&shards_, "Shards", bomb_particles::machine_shards()},
          std::tuple{&smoke_, "Smoke", bomb_particles::smoke_ring(kSmokeReach)}}) {
        auto emitter = std::make_unique<ParticleEmitter2D>(name);
        emitter->set_parameters(params);
        emitter->set_emitting(false);
        *slot = add_child(std::move(emitter));
        (*slot)->finished.connect(this, [this] { emitter_finished(); });
    }
}

void ZombieDeathBomb::activate_it() {
    // A second call during the blast must not reset the count or restart the emitters.
    if (running_ > 0)
        return;
    // Leaving the owner lets the effect outlast it. Without an owner or a parent the blast goes
    // off where it is.
    if (Node* lane = owner_character ? owner_character->parent() : nullptr)
        reparent(lane);
    set_visible(true);
    // Set before the restarts, so that a finish reported from then on is counted: 2, 1, 0, then
    // freed.
    running_ = 2;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("explosion");
    shards_->restart();
    smoke_->restart();
}

void ZombieDeathBomb::emitter_finished() {
    // An emitter switched off before its start reports finished too; only the blast's own ends count.
    if (running_ > 0 && --running_ == 0)
        queue_free();
}

}  // namespace lk::game

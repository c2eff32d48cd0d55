/*
 * Adds a fume spray to the common shooter. add_kind_components builds the "Bullet_FX" node at the
 * muzzle with an emitter under it, ready_norm collects the emitters, and the two registered
 * methods switch them on and off. Before ready_norm the list is empty and both methods do nothing.
 */
#include "game/character/plant/plant_011_fume_shroom.h"

#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/fx/fume_particles.h"

namespace lk::game {

const PlantKindClass<Plant011FumeShroom> kPlant011FumeShroomClass{PlantType::P011FumeShroom};

Plant011FumeShroom::Plant011FumeShroom()
    : Plant011FumeShroom("Plant011FumeShroom", PlantType::P011FumeShroom) {}

Plant011FumeShroom::Plant011FumeShroom(std::string name, PlantType kind)
    : Plant000ShooterBase(std::move(name), kind) {
    is_sleep_in_day_ = true;
    register_method("_start_shoot", [this] { _start_shoot(); });
    register_method("_end_shoot", [this] { _end_shoot(); });
}

void Plant011FumeShroom::add_kind_components(const CharacterKindEntry& entry) {
    Plant000ShooterBase::add_kind_components(entry);
    Node2D* fx = CharacterSceneBuilder::add_owned(*this, std::make_unique<Node2D>("Bullet_FX"), *this, true);
    if (const AttackComponentBulletBase* attack = bullet_attack_component();
        attack && !attack->markers_2d_bullet.empty()) {
        // The difference of the global origins gives the muzzle's offset from the plant: a muzzle
        // at (130, 60) on a plant at (100, 100) puts the spray at (30, -40). This holds as a local
        // position while the plant is neither rotated nor scaled.
        if (const Node2D* muzzle = attack->markers_2d_bullet.front().get())
            fx->set_position(muzzle->get_global_transform().origin - get_global_transform().origin);
    }
    CharacterSceneBuilder::add_owned(
        *fx, FumeParticles::make("Fume", {1.0, 0.0}, kFumeReach, false, fume_puff()), *this);
}

std::string_view Plant011FumeShroom::fume_puff() const {
    return FumeParticles::kFumePuff;
}

void Plant011FumeShroom::ready_norm() {
    Plant000ShooterBase::ready_norm();
    if (Node* fx = get_node("%Bullet_FX")) {
        for (Node* child : fx->children()) {
            // Only direct children that are emitters are kept, as weak references, so an emitter
            // freed later is skipped by the loops below.
            if (auto* emitter = dynamic_cast<ParticleEmitter2D*>(child))
                bullet_fx_.emplace_back(emitter);
        }
    }
}

void Plant011FumeShroom::_start_shoot() {
    for (const auto& ref : bullet_fx_) {
        if (ParticleEmitter2D* emitter = ref.get())
            emitter->set_emitting(true);
    }
}

void Plant011FumeShroom::_end_shoot() {
    for (const auto& ref : bullet_fx_) {
        if (ParticleEmitter2D* emitter = ref.get())
            emitter->set_emitting(false);
    }
}

}  // namespace lk::game

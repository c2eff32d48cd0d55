/*
 * Attacks with short-range fumes in pulses that hit all enemies in reach at once.
 * add_kind_components builds the fume groups, ready_norm collects their emitters into groups_, and
 * attack_once, called by name, puffs one group and then strikes. The fumes are only for show:
 * damage comes from strike_all, even when a group is empty.
 */
#include "game/character/plant/plant_043_gloom_shroom.h"

#include <cmath>
#include <numbers>

#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"
#include "game/fx/fume_particles.h"

namespace lk::game {

const PlantKindClass<Plant043GloomShroom> kPlant043GloomShroomClass{PlantType::P043GloomShroom};

Plant043GloomShroom::Plant043GloomShroom()
    : Plant000ShooterBase("Plant043GloomShroom", PlantType::P043GloomShroom) {
    is_sleep_in_day_ = true;
    register_method("attack_once", [this] { attack_once(); });
}

std::string Plant043GloomShroom::group_name(int index) {
    // The first group has no number: index 0 gives "Bullet_FX", index 1 gives "Bullet_FX2".
    return index == 0 ? "Bullet_FX" : "Bullet_FX" + std::to_string(index + 1);
}

void Plant043GloomShroom::add_kind_components(const CharacterKindEntry& entry) {
    Plant000ShooterBase::add_kind_components(entry);
    // Each group blows two ways, the groups turning a quarter further each.
    for (int g = 0; g < kGroups; ++g) {
        auto group = std::make_unique<Node2D>(group_name(g));
        group->set_position({0.0, -30.0});
        Node2D* added = CharacterSceneBuilder::add_owned(*this, std::move(group), *this, true);
        for (int k = 0; k < 2; ++k) {
            // The two fumes of a group blow in opposite directions. For g = 1 the angles are 45
            // and 225 degrees, so four groups cover eight directions 45 degrees apart.
            const double angle = (g * 45.0 + k * 180.0) * std::numbers::pi / 180.0;
            CharacterSceneBuilder::add_owned(
                *added,
                FumeParticles::make("Fume" + std::to_string(k), {std::cos(angle), std::sin(angle)},
                                    kFumeReach, true),
                *this);
        }
    }
}

void Plant043GloomShroom::ready_norm() {
    Plant000ShooterBase::ready_norm();
    for (int g = 0; g < kGroups; ++g) {
        const Node* group = get_node("%" + group_name(g));
        for (Node* child : group ? group->children() : std::vector<Node*>{}) {
            // Children that are not emitters are passed over, and a group that is not found leaves
            // its list empty.
            if (auto* emitter = dynamic_cast<ParticleEmitter2D*>(child))
                groups_[size_t(g)].emplace_back(emitter);
        }
    }
}

void Plant043GloomShroom::attack_once() {
    static constexpr double kRatios[] = {0.6, 0.8, 1.0};
    for (const auto& ref : groups_[size_t(num_attack_)]) {
        if (ParticleEmitter2D* emitter = ref.get()) {
            // The argument 3 must match the length of kRatios, as index picks from it.
            emitter->set_amount_ratio(kRatios[RandomSource::global().index(3)]);
            emitter->restart();
        }
    }
    // Wraps from 3 to 0, which keeps the index inside groups_.
    num_attack_ = (num_attack_ + 1) % kGroups;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("gloom_shroom");
    strike_all(enemies_in_reach(), kPulseValue, AttackMode::Penetration);
}

}  // namespace lk::game

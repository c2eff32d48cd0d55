/*
 * Bites in two animation callbacks: anim_start chooses the victim and attack_once bites it. The
 * choice is held in weak references, so a victim freed in between reads as null. A remembered
 * brain ends the bite before any character is considered.
 */
#include "game/character/components/attack_component_zombie_gourmet.h"

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"
#include "game/core/character_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

void play(std::string_view key) {
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX(key);
}

}  // namespace

AttackComponentZombieGourmet::AttackComponentZombieGourmet(std::string name)
    : AttackComponentBase(std::move(name)) {
    register_method("anim_start", [this] { anim_start(); });
    register_method("attack_once", [this] { attack_once(); });
}

void AttackComponentZombieGourmet::anim_start() {
    const DetectComponent* detector = detect_component();
    Character000Base* target = detector ? detector->enemy_can_be_attacked() : nullptr;
    if (target)
        enemy_ = WeakRef<Character000Base>(target);
    // Becomes null whenever a character was seen; attack_once tests the brain first, so a leftover
    // brain would otherwise be bitten in the character's place.
    brain_ = detector && !target ? detector->brain() : nullptr;
}

void AttackComponentZombieGourmet::attack_once() {
    if (MainGameItemBase* brain = brain_.get()) {
        brain->be_flattened();
        return;
    }
    Character000Base* target = enemy_.get();
    Character000Base* gourmet = owner_character();
    // Death is tested besides null, because a dead character can still exist as an object. The
    // bite then ends without damage or sound.
    if (!target || target->is_death || !gourmet || gourmet->is_death)
        return;
    if (target->character_type() == CharacterType::Plant) {
        if (CharacterRegistry::plant_has_rule(target->get_plant_type(), PlantRule::HypnotisesGourmet)) {
            target->be_attacked_bullet(kCorianderBite, AttackMode::Norm, true, true);
            gourmet->be_hypno();
        } else {
            target->be_zombie_eat(kSwallow, gourmet);
        }
        play("BigChomp");
        return;
    }
    if (!gourmet->is_hypno)
        target->be_attacked_bullet(kZombieBite, AttackMode::Penetration, true, true);
    play("Chomp");
}

}  // namespace lk::game

/*
 * Splits a smash between two animation callbacks: anim_start picks what to hit and attack_once
 * hits it. Weak references carry the picks from one to the other, so a pick freed during the swing
 * reads as null at the impact. The impact tries the vase, the brain and the remembered character
 * in that order and stops at the first it finds. A blow on a plant goes through the virtual
 * smash_plant_cell, where a subclass can add to the effect.
 */
#include "game/character/components/attack_component_zombie_gargantuar.h"

#include "engine/core/log.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

AttackComponentZombieGargantuar::AttackComponentZombieGargantuar(std::string name)
    : AttackComponentBase(std::move(name)) {
    register_method("anim_start", [this] { anim_start(); });
    register_method("attack_once", [this] { attack_once(); });
}

void AttackComponentZombieGargantuar::anim_start() {
    if (auto* sound = SoundManager::singleton())
        sound->play_other_SFX("lowgroan");
    const DetectComponent* detector = detect_component();
    // Assigned only when a target is seen, so a swing that sees none keeps the earlier one; the
    // vase and the brain below are overwritten even with null.
    if (Character000Base* target = detector ? detector->enemy_can_be_attacked() : nullptr)
        enemy_ = WeakRef<Character000Base>(target);
    pot_ = detector ? detector->pot() : nullptr;
    brain_ = detector && !pot_ ? detector->brain() : nullptr;
}

void AttackComponentZombieGargantuar::attack_once() {
    if (MainGameItemBase* pot = pot_.get()) {
        pot->open_pot_be_gargantuar();
        play_thump();
        return;
    }
    if (MainGameItemBase* brain = brain_.get()) {
        brain->be_flattened();
        play_thump();
        return;
    }
    Character000Base* target = enemy_.get();
    Character000Base* zombie = owner_character();
    // A dead character may not be freed yet, so a non-null reference is not enough and is_death is
    // tested for both sides.
    if (!target || target->is_death || !zombie || zombie->is_death)
        return;
    if (target->character_type() == CharacterType::Plant) {
        auto* plant = dynamic_cast<LawnPlant*>(target);
        LawnCell* cell = plant ? plant->plant_cell() : nullptr;
        if (cell)
            smash_plant_cell(*cell, *target, *zombie);
        else
            print_error("gargantuar: the plant " + target->name() +
                        " stands in no lawn cell; nothing is smashed");
    } else {
        target->be_attacked_bullet(kZombieSmash, AttackMode::Penetration, true, true);
    }
    // Also reached when the plant had no cell and only the error was logged.
    play_thump();
}

void AttackComponentZombieGargantuar::play_thump() {
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX("gargantuar_thump");
}

void AttackComponentZombieGargantuar::smash_plant_cell(LawnCell& cell, Character000Base& /*target*/,
                                                       Character000Base& zombie) {
    cell.be_gargantuar_attack(&zombie);
}

}  // namespace lk::game

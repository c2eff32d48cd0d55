/*
 * Gives the army gargantuar its own answer to freezing and its death sound. The sound is also
 * registered as a method, so it can be called by name; such a call ignores its arguments and
 * returns an empty value.
 */
#include "game/character/zombie/zombie_035_army_gargantuar.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/hp_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie035ArmyGargantuar> kZombie035ArmyGargantuarClass{ZombieType::Z035ArmyGargantuar};

Zombie035ArmyGargantuar::Zombie035ArmyGargantuar() : Zombie001Norm(ZombieType::Z035ArmyGargantuar) {
    set_name("Zombie035ArmyGargantuar");
    register_method("play_gargantuar_death_sfx", [this](const VariantList&) {
        play_gargantuar_death_sfx();
        return Variant();
    });
}

// Both times are ignored and the base is not called, so no freeze or slowing starts. Each call
// costs kIceFreezeLoss again.
void Zombie035ArmyGargantuar::be_ice_freeze(double /*time*/, double /*new_time_ice_end_decelerate*/) {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(kIceFreezeLoss, AttackMode::Real, true, false);
}

void Zombie035ArmyGargantuar::play_gargantuar_death_sfx() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("gargantudeath");
}

}  // namespace lk::game

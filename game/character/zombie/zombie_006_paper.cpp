/*
 * Turns the loss of the second armour into a lasting change of clips and bite. The armour's death
 * signal calls drop_paper, which sets is_gasp, and the inherited clip loop picks the angry clips
 * from then on.
 */
#include "game/character/zombie/zombie_006_paper.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie006Paper> kZombie006PaperClass{ZombieType::Z006Paper};

void Zombie006Paper::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_armor2_death.connect(this, [this] { drop_paper(); });
}

void Zombie006Paper::drop_paper() {
    is_gasp = true;
    if (SoundManager* sound = SoundManager::singleton()) {
        sound->play_character_SFX("Rarrgh");
        sound->play_character_SFX("Rip");
    }
    if (auto* bite = dynamic_cast<AttackComponentZombieNorm*>(attack_component()))
        bite->update_attack_value(kPaperDropBite, AttackComponentZombieNorm::E_AttackValueFactor::PaperDrop);
    // Without a "gasp" clip the current clip plays on, and the angry one comes in at the next clip
    // end or bite change.
    if (AnimationPlayer* clips = player(); clips && !is_death && clips->has_animation("gasp"))
        clips->play("gasp");
}

}  // namespace lk::game

#include "game/character/zombie/zombie_001_norm.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"

namespace lk::game {

const ZombieKindClass<Zombie001Norm> kZombie001NormClass{ZombieType::Z001Norm};

void Zombie001Norm::ready_norm() {
    Zombie000Base::ready_norm();
    AnimationPlayer* clips = player();
    if (!clips)
        return;
    signal_character_death.connect(this, [clips] { clips->play(std::string(kDeath)); });
    clips->animation_finished.connect(this, [this](const std::string& name) {
        if (name == kDeath)
            queue_free();
        else if (name == kWalk && !is_death)
            play_walk_or_eat();
    });
    if (AttackComponentBase* bite = attack_component())
        bite->signal_change_is_attack.connect(this, [this](bool) { play_walk_or_eat(); });
    play_walk_or_eat();
}

void Zombie001Norm::play_walk_or_eat() {
    AnimationPlayer* clips = player();
    if (!clips || is_death)
        return;
    const std::string_view next = is_attack ? kEat : kWalk;
    if (clips->current_animation() != next || !clips->is_playing())
        clips->play(std::string(next));
}

}  // namespace lk::game

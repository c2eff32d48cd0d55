/*
 * Switches the walk clip from running to walking around a single vault. jump_start plays the vault
 * clip, whose end on_clip_finished ignores, so the usual loop does not cut in. The landing,
 * jump_end_end, then brings the loop back with the ordinary walk.
 */
#include "game/character/zombie/zombie_004_pole_vaulter.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/jump_component.h"

namespace lk::game {

const ZombieKindClass<Zombie004PoleVaulter> kZombie004PoleVaulterClass{ZombieType::Z004PoleVaulter};

Zombie004PoleVaulter::Zombie004PoleVaulter() : ZombieJumper(ZombieType::Z004PoleVaulter, "Polevault") {
    set_name("Zombie004PoleVaulter");
}

void Zombie004PoleVaulter::ready_norm_signal_connect() {
    ZombieJumper::ready_norm_signal_connect();
    if (JumpComponent* jump = jump_component())
        jump->signal_detect_brain.connect(this, [this] { _on_jump_detect_brain(); });
}

void Zombie004PoleVaulter::jump_start() {
    ZombieJumper::jump_start();
    if (AnimationPlayer* clips = player(); clips && !is_death && clips->current_animation() != kVault)
        clips->play(std::string(kVault));
}

void Zombie004PoleVaulter::jump_end_end() {
    // Must be set before play_walk_or_eat, because walk_clip reads it there; set afterwards, the
    // zombie would land and start "run" again.
    has_vaulted_ = true;
    ZombieJumper::jump_end_end();
    play_walk_or_eat();
}

void Zombie004PoleVaulter::_on_jump_detect_brain() {
    is_detect_brain = true;
    set_detector_jump_hold(false);
}

std::string Zombie004PoleVaulter::walk_clip() const {
    return has_vaulted_ ? Zombie001Norm::walk_clip() : std::string(kRun);
}

void Zombie004PoleVaulter::on_clip_finished(std::string_view name) {
    // The vault's last pose holds until the landing has moved the zombie.
    if (name != kVault)
        Zombie001Norm::on_clip_finished(name);
}

}  // namespace lk::game

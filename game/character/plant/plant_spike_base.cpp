/*
 * Turns the detector's signals into repeated blows. A signal sets is_attack through
 * change_is_attack, which starts or stops the timer; the timer calls strike, and strike plays the
 * clip whose method call lands in _attack_once. Targets are looked up at the blow and not at the
 * start of the clip, so the detector's list at that moment decides who is hit.
 */
#include "game/character/plant/plant_spike_base.h"

#include "engine/anim/animation_player.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/plant_ray_detector.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

PlantSpikeBase::PlantSpikeBase(std::string name, PlantType plant_type, std::string sound_key,
                               bool is_other_sound)
    : PlantWallBase(std::move(name), plant_type),
      sound_key_(std::move(sound_key)),
      is_other_sound_(is_other_sound),
      attack_timer_(make_child<Timer>("AttackTimer")) {
    init_be_attack_status = kIsDown;
    attack_timer_->timeout.connect(this, [this] { strike(); });
    register_method("_attack_once", [this](const VariantList&) {
        _attack_once();
        return Variant();
    });
}

DetectComponent* PlantSpikeBase::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

void PlantSpikeBase::add_kind_components(const CharacterKindEntry& entry) {
    PlantWallBase::add_kind_components(entry);
    FamilyNumbers numbers(entry, "spike", name());
    attack_value = numbers.whole("attack_value", attack_value, 0, 100000);
    attack_interval = numbers.real("attack_interval", attack_interval, 0.05, 100.0);
    const Vector2 at = numbers.pair("ray_position", {0.0, -10.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("ray_size", {70.0, 30.0}, 1.0, 800.0);
    numbers.report_unknown();
    add_ray_detector(*this, at, size, entry.can_attack_zombie_status);
    attack_timer_->set_wait_time(attack_interval);
}

void PlantSpikeBase::ready_norm_signal_connect() {
    PlantWallBase::ready_norm_signal_connect();
    if (DetectComponent* detect = detect_component()) {
        detect->signal_can_attack.connect(this, [this] { change_is_attack(true); });
        detect->signal_not_can_attack.connect(this, [this] { change_is_attack(false); });
    }
}

void PlantSpikeBase::change_is_attack(bool value) {
    // A repeated signal ends here; without this it would restart the timer and strike out of turn.
    if (value == is_attack)
        return;
    is_attack = value;
    if (value) {
        // The timer first fires after a full interval, so the first blow is struck by hand: with
        // 1.0 the strikes fall at 0, 1 and 2 seconds.
        attack_timer_->start(attack_interval);
        strike();
    } else {
        attack_timer_->stop();
        if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
            player && player->has_animation(kIdle))
            player->play(kIdle);
    }
}

void PlantSpikeBase::strike() {
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kAttack))
        player->play(kAttack, 0.0);
    else
        _attack_once();
}

void PlantSpikeBase::_attack_once() {
    DetectComponent* detect = detect_component();
    // The clip can reach its blow after the plant has died, and a dead plant deals nothing.
    if (!detect || is_death)
        return;
    if (SoundManager* sounds = SoundManager::singleton()) {
        if (is_other_sound_)
            sounds->play_other_SFX(sound_key_);
        else
            sounds->play_character_SFX(sound_key_);
    }
    std::vector<Character000Base*> enemies = detect->get_all_enemy_can_be_attacked();
    // Weak references in a list of their own, because a blow may free a zombie still waiting for
    // its turn. The reverse iterators put the last first: A, B, C is hit as C, B, A.
    std::vector<WeakRef<Character000Base>> targets(enemies.rbegin(), enemies.rend());
    for (const WeakRef<Character000Base>& target : targets) {
        if (Character000Base* zombie = target.get())
            zombie->be_attacked_bullet(attack_value, AttackMode::Real, true, true);
    }
}

void PlantSpikeBase::puncture(Character000Base* crusher) {
    // The cast gives null for no crusher as well as for one that is not a zombie, so both pass
    // without effect.
    if (auto* zombie = dynamic_cast<Zombie000Base*>(crusher))
        zombie->be_caltrop();
}

}  // namespace lk::game

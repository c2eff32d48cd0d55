/*
 * Runs the chomper as a loop of bite, chew and swallow held in three flags: has_enemy_ follows the
 * detector's signals, is_bite covers a bite in progress and is_chewing the wait on the chew timer.
 * start_bite_if_enemy is the one way into a bite; it is tried when the detector reports an enemy,
 * at the end of a bite that led to no chewing, and after the swallow. A step whose clip is absent
 * is completed by a direct call instead.
 */
#include "game/character/plant/plant_007_chomper.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/plant_ray_detector.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const PlantKindClass<Plant007Chomper> kPlant007ChomperClass{PlantType::P007Chomper};

Plant007Chomper::Plant007Chomper(std::string name, PlantType kind)
    : Plant000Base(std::move(name), kind), chew_timer_(make_child<SpeedScaledTimer>("ChewTimer")) {
    chew_timer_->set_one_shot(true);
    chew_timer_->timeout.connect(this, [this] { _on_chew_timer_timeout(); });
    register_method("_eat_zombie", [this](const VariantList&) {
        _eat_zombie();
        return Variant();
    });
    register_method("bite_end", [this](const VariantList&) {
        bite_end();
        return Variant();
    });
    register_method("swallow_end", [this](const VariantList&) {
        swallow_end();
        return Variant();
    });
}

DetectComponent* Plant007Chomper::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

// Giants are recognised by type, so a new giant type has to be added here or it will be eaten with
// the full eat_attack.
bool Plant007Chomper::is_gargantuar(const Zombie000Base& zombie) {
    return zombie.zombie_type == ZombieType::Z024Gargantuar ||
           zombie.zombie_type == ZombieType::Z028AngryGargantuar ||
           zombie.zombie_type == ZombieType::Z035ArmyGargantuar;
}

void Plant007Chomper::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "chomper", name());
    eat_attack = numbers.whole("eat_attack", eat_attack, 0, 1000000);
    eat_CD = numbers.real("eat_CD", eat_CD, 0.1, 1000.0);
    const Vector2 at = numbers.pair("ray_position", {50.0, -30.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("ray_size", {70.0, 40.0}, 1.0, 800.0);
    numbers.report_unknown();
    add_ray_detector(*this, at, size, entry.can_attack_zombie_status);
    chew_timer_->set_base_time(eat_CD);
}

void Plant007Chomper::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    signal_update_speed.connect(chew_timer_,
                                [this](double product) { chew_timer_->owner_update_speed(product); });
    if (DetectComponent* detect = detect_component()) {
        detect->signal_can_attack.connect(this, [this] {
            // The flag is remembered because the signal may come during a bite or a chew, when no
            // new bite can start; bite_end and swallow_end look at it later.
            has_enemy_ = true;
            start_bite_if_enemy();
        });
        detect->signal_not_can_attack.connect(this, [this] { has_enemy_ = false; });
    }
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"))
        player->animation_finished.connect(this, [this](const std::string& clip) {
            if (clip == kBite)
                bite_end();
            else if (clip == kSwallow)
                swallow_end();
        });
}

void Plant007Chomper::ready_norm() {
    Plant000Base::ready_norm();
    // Takes up an eat_CD that was changed after add_kind_components set the base time.
    chew_timer_->set_base_time(eat_CD);
}

void Plant007Chomper::start_bite_if_enemy() {
    if (is_bite || is_chewing || !has_enemy_ || is_death)
        return;
    // Set before the clip or the direct calls, because bite_end returns at once when is_bite is
    // false.
    is_bite = true;
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kBite)) {
        player->play(kBite, 0.0);
        return;
    }
    _eat_zombie();
    bite_end();
}

void Plant007Chomper::play(std::string_view clip) {
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"); player && player->has_animation(clip))
        player->play(clip, 0.0);
}

void Plant007Chomper::_eat_zombie() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("BigChomp");
    DetectComponent* detect = detect_component();
    // The target is asked for afresh as the jaws close, not kept from the start of the bite, so a
    // zombie that has left or died since is not eaten. The sound plays either way.
    auto* target = detect ? dynamic_cast<Zombie000Base*>(detect->enemy_can_be_attacked()) : nullptr;
    if (target && !target->is_death)
        eat_zombies(*target);
}

void Plant007Chomper::eat_zombies(Zombie000Base& target) {
    if (is_gargantuar(target)) {
        // A giant takes 40 instead of the default 1800, and returning before start_chewing leaves
        // is_chewing false, so bite_end goes straight on to the next bite.
        target.be_chomper_eat(kGiantBite);
        return;
    }
    target.be_chomper_eat(eat_attack);
    start_chewing();
}

// Has to run before bite_end, which reads is_chewing to choose between the chew clip and idle.
void Plant007Chomper::start_chewing() {
    chew_timer_->start_work(eat_CD);
    is_chewing = true;
}

void Plant007Chomper::bite_end() {
    // bite_end can arrive both as a registered call and from animation_finished; the first clears
    // is_bite and the second stops here.
    if (!is_bite)
        return;
    is_bite = false;
    if (is_chewing) {
        play(kChew);
        return;
    }
    play(kIdle);
    start_bite_if_enemy();
}

void Plant007Chomper::_on_chew_timer_timeout() {
    // Cleared before the swallow, since swallow_end, perhaps called within this function, can
    // start a bite only when it is false.
    is_chewing = false;
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kSwallow))
        player->play(kSwallow, 0.0);
    else
        swallow_end();
}

void Plant007Chomper::swallow_end() {
    play(kIdle);
    start_bite_if_enemy();
}

}  // namespace lk::game

/*
 * Runs a dancer that shares its pace and its stops with a troupe manager. Speed factors are stored
 * on the zombie and their product is reported to the manager; the troupe's pace comes back through
 * manager_update_anim_speed, which emits it. With no manager the zombie emits its own product
 * directly. Bites switch the state machine and tell the manager about the member's movement. Death
 * and hypnosis both give up the troupe slot first, and hypnosis then forms a new troupe.
 */
#include "game/character/zombie/zombie_009_tivvet.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_library.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/anim_component_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/move_component.h"
#include "game/character/components/tivvet/tivvet_manager.h"
#include "game/character/components/tivvet/tivvet_state_machine.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie009Tivvet> kZombie009TivvetClass{ZombieType::Z009Tivvet};

using Status = TivvetStateMachine::E_TivvetStatus;
using Factor = Character000Base::E_Influence_Speed_Factor;

Zombie009Tivvet::Zombie009Tivvet(ZombieType kind) : Zombie000Base("Zombie009Tivvet", kind) {
    state_machine_ = make_child<TivvetStateMachine>();
    register_method("call_zombie_dancer", [this](const VariantList&) {
        call_zombie_dancer();
        return Variant();
    });
    register_method("anim_judge_death", [this](const VariantList&) {
        anim_judge_death();
        return Variant();
    });
}

AnimationPlayer* Zombie009Tivvet::player() const {
    return get_node_as<AnimationPlayer>("AnimationPlayer");
}

// Falls back to 1.0, which changes nothing in a product, while no random speed has been stored.
double Zombie009Tivvet::own_random_factor() const {
    return influence_speed_factor(Factor::InitRandomSpeed).value_or(1.0);
}

TivvetManager* Zombie009Tivvet::form_troupe(int slot) {
    std::unique_ptr<Node> made = SceneLibrary::singleton().instance(SceneRegistry::TIVVET_MANAGER.path());
    // The raw pointer is taken before add_child receives ownership, so it stays usable after the
    // move. If the scene is missing or its root has another type, made frees whatever was built
    // and the caller gets null.
    auto* manager = dynamic_cast<TivvetManager*>(made.get());
    if (!manager) {
        print_error("zombie kind " + std::to_string(int(zombie_type)) + ": no dance troupe scene");
        return nullptr;
    }
    add_child(std::move(made));
    manager->put_member(slot, *this);
    manager->curr_master_id = slot;
    manager->init_anim_speed(animation_origin_speed, own_random_factor());
    return manager;
}

void Zombie009Tivvet::ready_norm() {
    Zombie000Base::ready_norm();
    if (AnimationPlayer* clips = player()) {
        clips->animation_finished.connect(this, [this](const std::string& name) {
            if (name == kDeath)
                queue_free();
        });
    }
    _init_dance();
}

void Zombie009Tivvet::_init_dance() {
    dancer_id = TivvetManager::kLeaderSlot;
    // Without a troupe the state machine is never given its first state, so a failed scene load
    // leaves the zombie without a dance.
    if (!form_troupe(TivvetManager::kLeaderSlot))
        return;
    state_machine_->init_state(Status::Enter);
}

void Zombie009Tivvet::ready_show() {
    Zombie000Base::ready_show();
    _init_show_tivvet();
}

void Zombie009Tivvet::_init_show_tivvet() {
    AnimationPlayer* clips = player();
    if (!clips || !clips->has_animation(kMoonwalk))
        return;
    // Whichever clip ends, the moonwalk starts again, so it repeats for as long as the zombie is
    // on show. The move component is disabled below to keep it on the spot.
    clips->animation_finished.connect(this, [clips](const std::string&) { clips->play(kMoonwalk, 0.0); });
    clips->play(kMoonwalk, 0.0);
    if (MoveComponent* move = move_component())
        move->disable_component(ComponentNormBase::E_IsEnableFactor::InitType);
}

void Zombie009Tivvet::init_random_speed() {
    store_speed_factor(RandomSource::global().randf_range(random_speed_range.x, random_speed_range.y),
                       Factor::InitRandomSpeed);
    if (const AnimComponentBase* anim = anim_component())
        animation_origin_speed = anim->get_animation_origin_speed();
    // A troupe formed before this draw received the 1.0 fallback from form_troupe, so the real
    // pace and random factor are handed over again here.
    if (TivvetManager* manager = tivvet_manager.get()) {
        manager->init_anim_speed(animation_origin_speed, own_random_factor());
        manager->change_speed_factor_product(dancer_id, speed_factor_product());
    } else {
        signal_update_speed.emit(speed_factor_product());
    }
}

void Zombie009Tivvet::ready_norm_signal_connect() {
    Zombie000Base::ready_norm_signal_connect();
    if (HpComponent* hp = hp_component())
        hp->signal_hp_component_death.connect(this, [this] { state_machine_->change_to(Status::Death); });
    if (AttackComponentBase* attack = attack_component()) {
        attack->signal_change_is_attack.connect(this, [this](bool attacking) {
            if (attacking)
                start_attack();
            else
                end_attack();
        });
    }
}

void Zombie009Tivvet::update_speed_factor(double value, E_Influence_Speed_Factor factor) {
    // After death the pace stays as character_death left it; a slowing effect that arrives or runs
    // out later must not change it.
    if (is_death)
        return;
    store_speed_factor(value, factor);
    if (TivvetManager* manager = tivvet_manager.get())
        manager->change_speed_factor_product(dancer_id, speed_factor_product());
    else
        signal_update_speed.emit(speed_factor_product());
}

void Zombie009Tivvet::manager_update_anim_speed(double speed_product) {
    signal_update_speed.emit(speed_product);
}

void Zombie009Tivvet::start_attack() {
    // A member that is still entering keeps its entrance state when it bites, but the manager is
    // told about its movement all the same.
    if (state_machine_->curr_tivvet_status == Status::Norm)
        state_machine_->change_to(Status::Attack);
    const MoveComponent* move = move_component();
    if (TivvetManager* manager = tivvet_manager.get(); manager && move)
        manager->change_move(dancer_id, move->get_exclude_dancer_move_res());
}

void Zombie009Tivvet::end_attack() {
    // Without this check a bite that ends because the zombie died would put the state machine back
    // from Death to Norm.
    if (is_death)
        return;
    // The entrance is left to finish by itself; from other states the zombie goes back to dancing.
    if (state_machine_->curr_tivvet_status != Status::Enter)
        state_machine_->change_to(Status::Norm);
    const MoveComponent* move = move_component();
    if (TivvetManager* manager = tivvet_manager.get(); manager && move)
        manager->change_move(dancer_id, move->get_exclude_dancer_move_res());
}

void Zombie009Tivvet::update_move(bool may_walk) {
    // The factor marks a hold, so the flag is turned round: may_walk false sets IsDancerAttack to
    // true.
    if (MoveComponent* move = move_component())
        move->update_move_factor(!may_walk, MoveComponent::E_MoveFactor::IsDancerAttack);
}

void Zombie009Tivvet::dancer_manager_change() {
    TivvetManager* manager = tivvet_manager.get();
    if (!manager)
        return;
    // The manager is told while the reference and the slot number are still valid. Clearing the
    // reference afterwards makes a second call return at once, for example when a zombie without a
    // troupe dies.
    manager->dancer_leave(dancer_id, own_random_factor());
    tivvet_manager = {};
}

void Zombie009Tivvet::character_death() {
    if (is_death)
        return;
    dancer_manager_change();
    // Leaves just the random factor for the death animation, free of the troupe's pace and of the
    // zombie's other factors. With a random factor of 1.1 and a slowing factor of 0.5, it dies at
    // 1.1.
    signal_update_speed.emit(own_random_factor());
    if (AudioStreamPlayer* music = dance_music_.get())
        music->stop();
    Zombie000Base::character_death();
}

void Zombie009Tivvet::be_hypno() {
    tivvet_be_hypno();
    Zombie000Base::be_hypno();
}

void Zombie009Tivvet::tivvet_be_hypno() {
    print_line("舞王或被魅惑");
    // The old slot has to be given up before form_troupe puts the zombie at the head of a new
    // troupe, or it would belong to two at once.
    dancer_manager_change();
    if (TivvetManager* manager = form_troupe(TivvetManager::kLeaderSlot)) {
        manager->is_hypnotized = true;
        manager->start_anim();
        // Written directly instead of through change_to, so an entrance or a bite in progress is
        // simply overridden before the dance is allowed.
        state_machine_->curr_tivvet_status = Status::Norm;
        state_machine_->allow_dance();
    }
}

// The last argument, the speed, is ignored here, as the pace travels through signal_update_speed.
void Zombie009Tivvet::anim_play(std::string_view step, double facing, double start_time, double) {
    state_machine_->anim_play(step, facing, start_time);
}

void Zombie009Tivvet::call_zombie_dancer() {
    TivvetManager* manager = tivvet_manager.get();
    if (is_death || !manager)
        return;
    manager->call_zombie_dancer();
    const AudioStreamPlayer* music = dance_music_.get();
    // A further summons while the music plays keeps the same player. Starting another would
    // overwrite dance_music_, and character_death could then no longer stop the first one.
    if (!music || !music->playing()) {
        if (SoundManager* sound = SoundManager::singleton())
            dance_music_ = WeakRef<AudioStreamPlayer>(sound->play_character_SFX("Dancer"));
    }
}

void Zombie009Tivvet::anim_judge_death() {
    // A living zombie passes this point with its clip unchanged; a dead one breaks off here,
    // without a blend, into the death clip.
    if (is_death) {
        if (AnimationPlayer* clips = player())
            clips->play(kDeath, 0.0);
    }
}

}  // namespace lk::game

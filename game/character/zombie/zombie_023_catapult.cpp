/*
 * Runs a cart whose right to throw is one attack factor: ready_norm takes it away,
 * drive_into_position grants it at the firing line and update_bullet_data withdraws it with the
 * last throw. The throw count also decides which ball sprites and which pole picture show. Damage
 * stages run beside this and change the look, start the drain and end in death_effect, which an
 * ordinary death reaches too. add_kind_components has to run before ready_norm, which divides the
 * throws among the sprites collected there.
 */
#include "game/character/zombie/zombie_023_catapult.h"

#include "engine/anim/animation_player.h"
#include "engine/render/sprite_2d.h"
#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/character_clip.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"
#include "game/character/components/glissor_death_bomb.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/move_component.h"
#include "game/character/family_numbers.h"
#include "game/core/sound_manager.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

const ZombieKindClass<Zombie023Catapult> kZombie023CatapultClass{ZombieType::Z023Catapult};

namespace {

constexpr Vector2 kSmokeAt{10.0, -70.0};

}  // namespace

Zombie023Catapult::Zombie023Catapult() : Zombie001Norm(ZombieType::Z023Catapult) {
    set_name("Zombie023Catapult");
    // The clips call these two by name to change the pole's picture in step with the arm.
    register_method("update_pole_sprite_have_bullet", [this](const VariantList&) {
        update_pole_sprite_have_bullet();
        return Variant();
    });
    register_method("update_pole_sprite_no_bullet", [this](const VariantList&) {
        update_pole_sprite_no_bullet();
        return Variant();
    });
}

AttackComponentBulletPultBase* Zombie023Catapult::lobber() const {
    return dynamic_cast<AttackComponentBulletPultBase*>(attack_component());
}

// attack_player and attack_para name a player and a clip that do not exist yet;
// add_kind_components creates both from the same constants, so the names must stay equal.
std::unique_ptr<AttackComponentBase> Zombie023Catapult::make_attack_component(const ZombieFamily&) const {
    auto lobber = std::make_unique<AttackComponentBulletPultBase>();
    lobber->attack_bullet_type = BulletType::Bullet013Basketball;
    lobber->attack_para = std::string(kThrowClip);
    lobber->attack_player = std::string(kArmPlayer);
    lobber->attack_sfx = "basketball";
    return lobber;
}

void Zombie023Catapult::add_kind_components(const CharacterKindEntry& entry) {
    FamilyNumbers numbers(entry, "catapult", "zombie kind 23");
    global_pos_x_can_attack = numbers.real("global_pos_x_can_attack", global_pos_x_can_attack, 0.0, 2000.0);
    MaxNumBullet = numbers.whole("MaxNumBullet", MaxNumBullet, 1, 100);
    const double attack_cd = numbers.real("attack_cd", 3.0, 0.1, 100.0);
    numbers.report_unknown();

    BodyCharacter* b = body();
    // The lobber is null when the attack component is missing or of another type; cooldown and
    // muzzle are then left out.
    if (AttackComponentBulletPultBase* attack = lobber()) {
        attack->attack_cd = attack_cd;
        if (auto* muzzle = b ? dynamic_cast<Node2D*>(b->find_child("Muzzle0")) : nullptr)
            attack->markers_2d_bullet.emplace_back(muzzle);
    }
    // Tries Zombie_catapult_ball0 to Zombie_catapult_ball7. A missing number is skipped, so an
    // index in node_bullet equals the sprite's number only while the numbering has no gap.
    for (int i = 0; b && i < kMaxBallSprites; ++i) {
        if (auto* ball = dynamic_cast<Node2D*>(b->find_child(std::string(kBallSprite) + std::to_string(i))))
            node_bullet.emplace_back(ball);
    }
    // The arm has its own player, so a throw can run beside the clip the body is playing.
    auto arm = std::make_unique<AnimationPlayer>(std::string(kArmPlayer));
    if (Ref<AnimationClip> clip = CharacterClip::clip_of(entry.rig + "/throw.json"))
        arm->add_animation(std::string(kThrowClip), clip);
    CharacterSceneBuilder::add_owned(*this, std::move(arm), *this);
    if (b) {
        // The blast hangs on the body because death_effect looks it up by a path below the body,
        // while its part paths start at the root.
        auto blast = std::make_unique<GlissorDeathBomb>(bomb_particles::dirt_burst());
        blast->owner_character = this;
        blast->part_paths.assign(kCartParts.begin(), kCartParts.end());
        blast->set_position(kBlastAt);
        CharacterSceneBuilder::add_owned(*b, std::move(blast), *this);
    }
    auto smoke = std::make_unique<ParticleEmitter2D>("Smoke");
    ParticleEmitter2D::Parameters puffs = bomb_particles::smoke_ring(12.0);
    // Smoke has to go on once started, so it is not one-shot; it stays off until damage stage 1
    // finds it by its name.
    puffs.one_shot = false;
    puffs.amount = 6;
    smoke->set_parameters(std::move(puffs));
    smoke->set_emitting(false);
    smoke->set_position(kSmokeAt);
    CharacterSceneBuilder::add_owned(*this, std::move(smoke), *this);
}

void Zombie023Catapult::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->signal_hp_stage_change.connect(this, [this](int stage) { hp_stage_glissor_change(stage); });
    if (AttackComponentBulletPultBase* attack = lobber())
        attack->signal_shoot_bullet.connect(this, [this] { update_bullet_data(); });
}

// The base version is not called, so the blast takes the place of its death language. Deferring
// lets the code that reported the death finish first.
void Zombie023Catapult::death_language() {
    call_deferred([this] { death_effect(); });
}

void Zombie023Catapult::ready_norm() {
    Zombie001Norm::ready_norm();
    // Without this the cart could throw from the moment it appears; drive_into_position lifts it.
    if (AttackComponentBase* attack = attack_component())
        attack->update_is_attack_factors(false, AttackComponentBase::E_IsAttackFactors::Character);
    const int sprites = int(node_bullet.size());
    // Throws per ball sprite, rounded up: 20 throws over 8 sprites give (20 + 7) / 8 = 3. Without
    // sprites it is 0, which update_bullet_data tests before it divides.
    num_shoot_per_sprite_ = sprites == 0 ? 0 : (MaxNumBullet + sprites - 1) / sprites;
    update_pole_sprite_have_bullet();
    run(drive_into_position());
}

Task Zombie023Catapult::drive_into_position() {
    // Looks once per physics frame. A cart that starts at or left of the line does not wait at
    // all.
    while (!is_death && global_position().x > global_pos_x_can_attack)
        co_await physics_frames(1);
    if (is_death)
        co_return;
    if (AttackComponentBase* attack = attack_component(); attack && curr_num_shoot_bullet_ < MaxNumBullet)
        attack->update_is_attack_factors(true, AttackComponentBase::E_IsAttackFactors::Character);
}

void Zombie023Catapult::update_bullet_data() {
    ++curr_num_shoot_bullet_;
    // The last throw hides all the sprites together, which also covers the first one, whose index
    // the steps below never reach.
    if (curr_num_shoot_bullet_ >= MaxNumBullet) {
        for (const WeakRef<Node2D>& ball : node_bullet) {
            if (Node2D* sprite = ball.get())
                sprite->set_visible(false);
        }
        if (AttackComponentBase* attack = attack_component())
            attack->update_is_attack_factors(false, AttackComponentBase::E_IsAttackFactors::Character);
        return;
    }
    if (num_shoot_per_sprite_ == 0 || curr_num_shoot_bullet_ % num_shoot_per_sprite_ != 0)
        return;
    // With 20 throws and 4 sprites each stands for 5: throw 5 hides index 1, throw 10 index 2 and
    // throw 15 index 3. The count is at least 1 here, so a multiple never gives index 0.
    const size_t index = size_t(curr_num_shoot_bullet_ / num_shoot_per_sprite_);
    if (index < node_bullet.size()) {
        if (Node2D* sprite = node_bullet[index].get())
            sprite->set_visible(false);
    }
}

void Zombie023Catapult::set_pole(std::string_view texture) {
    if (auto* pole = get_node_as<Sprite2D>(kPolePath))
        pole->set_texture(std::string(texture));
}

// A clip may ask for the loaded pole after the last throw; the count then overrules it and the
// empty picture is shown.
void Zombie023Catapult::update_pole_sprite_have_bullet() {
    set_pole(curr_num_shoot_bullet_ >= MaxNumBullet ? pole_look_->no_bullet : pole_look_->have_bullet);
}

void Zombie023Catapult::update_pole_sprite_no_bullet() {
    set_pole(pole_look_->no_bullet);
}

void Zombie023Catapult::hp_stage_glissor_change(int stage) {
    if (stage == 1) {
        // The look is switched before the refresh, which reads it. Later pole callbacks use the
        // damaged pictures too.
        pole_look_ = &body_change_1;
        update_pole_sprite_have_bullet();
        if (auto* smoke = get_node_as<ParticleEmitter2D>("Smoke"))
            smoke->set_emitting(true);
    } else if (stage == kShakeStage) {
        update_pole_sprite_have_bullet();
        shake_and_drain();
    } else if (stage > kShakeStage) {
        death_effect();
    }
}

void Zombie023Catapult::shake_and_drain() {
    if (Node2D* b = body()) {
        // Two legs of 0.05 s, one out by a unit on both axes and one back, make a shake of 0.1 s.
        Ref<Tween> shake = create_tween(b);
        shake->set_loops(0);
        shake->tween_property(b, &Node2D::position, &Node2D::set_position, Vector2{1.0, 1.0}, kShakeSeconds)
            ->set_trans(TransitionType::Sine)
            ->set_ease(EaseType::InOut);
        shake->tween_property(b, &Node2D::position, &Node2D::set_position, Vector2{0.0, 0.0}, kShakeSeconds)
            ->set_trans(TransitionType::Sine)
            ->set_ease(EaseType::InOut);
    }
    run(drain_hit_points());
}

// Takes the first 2 points at once and then 2 every 0.1 s, about 20 a second. A cart with 100
// points left and no other damage reaches zero at the 50th step, after 49 waits or 4.9 s.
Task Zombie023Catapult::drain_hit_points() {
    while (!is_death) {
        if (HpComponent* hp = hp_component())
            hp->set_curr_hp(hp->curr_hp() - kDrainHp);
        co_await wait(kDrainSeconds);
    }
}

// A cart already dead ignores further caltrops. Otherwise it dies without disappearing, and the
// move factor holds the wreck in place until the blast.
void Zombie023Catapult::be_caltrop() {
    if (is_death)
        return;
    is_caltrop = true;
    character_death_not_disappear();
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsAnimGap);
}

// Stage 3 and the deferred call after a death can both arrive here for one cart; the flag lets
// only the first explode.
void Zombie023Catapult::death_effect() {
    if (exploded_)
        return;
    exploded_ = true;
    // The blast is a child of the body and would go with the cart, so it is set off before
    // queue_free.
    if (auto* blast = get_node_as<GlissorDeathBomb>(kDeathBombPath))
        blast->activate_it();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("explosion");
    queue_free();
}

}  // namespace lk::game

/*
 * Fires bullets at a steady period while an attack lasts. attack_start waits a short random time,
 * fires once and starts the repeating timer; each timeout then goes through fire_clip, which plays
 * the attack clip or, lacking one, shoots at once. A shot creates one bullet per marker in the
 * battle's bullet container, with lane and target settings copied from the detector in _ready.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animation_player.h"
#include "game/battle_seams/battle_context.h"
#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"

namespace lk::game {

using Attr = Bullet000NormBase::E_InitParasAttr;

AttackComponentBulletBase::AttackComponentBulletBase() : AttackComponentBase("AttackComponent") {
    auto timer = std::make_unique<SpeedScaledTimer>("BulletAttackCdTimer");
    timer->set_one_shot(false);
    bullet_attack_cd_timer_ = add_child(std::move(timer));
    bullet_attack_cd_timer_->timeout.connect(this, [this] { _on_bullet_attack_cd_timer_timeout(); });
    // Makes the shot callable by name. When fire_clip plays a clip it does not shoot itself, so
    // the shot has to come through this method.
    register_method(std::string(kShootBullet), [this] { _shoot_bullet(); });
}

void AttackComponentBulletBase::_ready() {
    AttackComponentBase::_ready();
    bullet_attack_cd_timer_->set_base_time(attack_cd);
    const BattleContext* battle = BattleContext::running();
    bullets_ = battle ? static_cast<Node*>(battle->bullets) : nullptr;
    // Copied once: the detector's values replace those set on this component, and later changes to
    // the detector are not followed.
    if (const DetectComponent* detector = detect_component()) {
        can_attack_plant_status = detector->can_attack_plant_status;
        can_attack_zombie_status = detector->can_attack_zombie_status;
        is_lane = detector->is_lane;
    }
}

void AttackComponentBulletBase::attack_start() {
    AttackComponentBase::attack_start();
    run(start_attack_after_delay());
}

Task AttackComponentBulletBase::start_attack_after_delay() {
    const double period = bullet_attack_cd_timer_->wait_time();
    // Spreads out the first shots of characters that start together. A period of 1.5 gives a delay
    // between 0 and 0.5.
    co_await wait(RandomSource::global().randf_range(0.0, period / 3.0), Clock::Scaled);
    // The attack may have ended or lost its reason during the wait, so the condition is asked
    // again before anything is fired.
    if (!is_attack_res()) {
        attack_end();
        co_return;
    }
    // An attack ended and restarted within the delay leaves two of these tasks waiting. The first
    // to finish starts the timer, and the second stops here instead of firing an extra shot.
    if (!bullet_attack_cd_timer_->is_stopped())
        co_return;
    _on_bullet_attack_cd_timer_timeout();
    bullet_attack_cd_timer_->start_period();
}

void AttackComponentBulletBase::attack_end() {
    AttackComponentBase::attack_end();
    bullet_attack_cd_timer_->stop();
    set_cancel_attack();
}

void AttackComponentBulletBase::owner_update_speed(double speed_product) {
    bullet_attack_cd_timer_->owner_update_speed(speed_product);
}

void AttackComponentBulletBase::update_attack_period(double period) {
    // Zero and negative periods are ignored, and an unchanged period does not touch the timer.
    if (period > 0.0 && bullet_attack_cd_timer_->wait_time() != period)
        bullet_attack_cd_timer_->set_wait_time(period);
}

void AttackComponentBulletBase::_on_bullet_attack_cd_timer_timeout() {
    fire_clip(attack_para, [this] { _shoot_bullet(); });
}

void AttackComponentBulletBase::fire_clip(std::string_view clip, const std::function<void()>& without_clip,
                                          std::string_view player_name) {
    const Node* owner_node = owner();
    auto* player = owner_node ? owner_node->get_node_as<AnimationPlayer>(player_name) : nullptr;
    // A missing owner, player or clip all lead to the fallback, so a character without the clip
    // still attacks.
    if (player && player->has_animation(clip))
        player->play(clip, 0.0);
    else
        without_clip();
}

Vector2 AttackComponentBulletBase::ray_direction(size_t index) const {
    const DetectComponent* detector = detect_component();
    if (!detector || detector->ray_area_direction().empty())
        return {1.0, 0.0};
    const std::vector<Vector2>& rays = detector->ray_area_direction();
    // Markers beyond the last ray share its direction: with two rays, index 2 becomes min(2, 1) =
    // 1. The empty case is handled above, since size() - 1 would wrap around there.
    return rays[std::min(index, rays.size() - 1)];
}

Vector2 AttackComponentBulletBase::marker_position(size_t index) const {
    if (index < markers_2d_bullet.size()) {
        if (const Node2D* marker = markers_2d_bullet[index].get())
            return marker->global_position();
    }
    // Without a usable marker the bullet starts at the owner, or at this component if the owner
    // has no 2D position.
    const auto* character = dynamic_cast<const Node2D*>(owner());
    return character ? character->global_position() : global_position();
}

Vector2 AttackComponentBulletBase::in_container(Vector2 global) const {
    const auto* container = dynamic_cast<const Node2D*>(bullets_.get());
    // Bullets are placed in their container's own space. With the container moved to (100, 50) and
    // not turned or scaled, global (130, 70) becomes (30, 20).
    return container ? container->get_global_transform().affine_inverse().xform(global) : global;
}

void AttackComponentBulletBase::_shoot_bullet() {
    signal_shoot_bullet.emit();
    for (size_t i = 0; i < markers_2d_bullet.size(); ++i) {
        // The sound plays once per bullet really created. With no markers the signal above is
        // still emitted, but nothing is fired.
        if (shoot_one(attack_bullet_type, get_bullet_paras(marker_position(i), ray_direction(i))))
            play_throw_sfx();
    }
}

Bullet000NormBase::BulletParas AttackComponentBulletBase::get_bullet_paras(Vector2 marker_2d_bullet_glo_pos,
                                                                           Vector2 direction) const {
    const Character000Base* character = owner_character();
    return {{Attr::IsActivateLane, is_lane},
            {Attr::BulletLane, character ? character->lane : -1},
            {Attr::Position, in_container(marker_2d_bullet_glo_pos)},
            {Attr::Direction, direction},
            {Attr::CanAttackPlantState, can_attack_plant_status},
            {Attr::CanAttackZombieState, can_attack_zombie_status}};
}

Bullet000NormBase* AttackComponentBulletBase::shoot_one(BulletType kind,
                                                        const Bullet000NormBase::BulletParas& paras) const {
    Node* container = bullets_.get();
    // The container is null when no battle was running at _ready or when it has since gone; then
    // no bullet is made and the caller gets null.
    return container ? create_bullet(kind, paras, *container) : nullptr;
}

void AttackComponentBulletBase::play_throw_sfx() const {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX(attack_sfx);
}

}  // namespace lk::game

/*
 * Chooses the cactus's clip by its height and sets which zombies its spikes may hit. The height
 * flag and the target mask are set by separate calls, and neither changes the other.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_cactus.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"

namespace lk::game {

void AttackComponentBulletCactus::_ready() {
    // The base start-up runs first, so the 1 set afterwards is the value that stands.
    AttackComponentBulletBase::_ready();
    can_attack_zombie_status = 1;
}

void AttackComponentBulletCactus::_on_bullet_attack_cd_timer_timeout() {
    fire_clip(is_rise_ ? kShootHigh : std::string_view(attack_para), [this] { _shoot_bullet(); });
}

void AttackComponentBulletCactus::set_cancel_attack() {
    const Node* owner_node = owner();
    // Stops the player only while one of the two attack clips is current, so other clips play on.
    auto* player = owner_node ? owner_node->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr;
    if (player && player->is_playing() &&
        (player->current_animation() == kShootHigh || player->current_animation() == attack_para))
        player->stop();
}

void AttackComponentBulletCactus::update_bullet_can_attack_zombie_status(bool value) {
    // With kSky = 8, true gives 8 alone and false gives ~8 = -9, every bit but that one.
    can_attack_zombie_status = value ? kSky : ~kSky;
    print_line("仙人掌子弹可攻击僵尸状态:" + std::to_string(can_attack_zombie_status));
}

}  // namespace lk::game

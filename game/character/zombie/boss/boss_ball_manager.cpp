/*
 * Builds a fire or ice ball from its scene and hands it to the target zombie row. Everything that
 * can be checked beforehand, from the boss to the row, is checked before the scene is
 * instantiated. The boss is the parent node, taken on entering the tree and held weakly.
 */
#include "game/character/zombie/boss/boss_ball_manager.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/boss/boss_iceball.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

void BossBallManager::_enter_tree() {
    // Null under any other kind of parent, and spawn_ball then refuses.
    boss_ = dynamic_cast<Zombie026Boss*>(parent());
}

void BossBallManager::spawn_ball(int attack_index, int target_row_index, int ball_type) {
    const Zombie026Boss* owner = boss_.get();
    if (!owner) {
        print_error("BossBallManager: boss无效，无法生成球");
        return;
    }
    if (ball_type != 0 && ball_type != 1) {
        print_error("BossBallManager: 未知球类型");
        return;
    }
    const PackedScene& scene = ball_type == 0 ? fireball_scene : iceball_scene;
    if (scene.is_empty()) {
        print_error("BossBallManager: 球场景未配置");
        return;
    }
    const std::string marker_path = std::string(kMarkerPath) + std::to_string(attack_index);
    const auto* marker = owner->get_node_as<Node2D>(marker_path);
    if (!marker) {
        print_error("BossBallManager: 找不到标记节点 " + marker_path);
        return;
    }
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    ZombieRow* row = zombies ? zombies->zombie_row(target_row_index) : nullptr;
    if (!row) {
        print_error("BossBallManager: 目标行索引 " + std::to_string(target_row_index) + " 超出范围");
        return;
    }
    // The ball is owned here until add_child takes it, so an early return frees it.
    std::unique_ptr<Node> made = scene.instantiate();
    auto* ball = dynamic_cast<Node2D*>(made.get());
    if (!ball) {
        print_error("BossBallManager: 球场景未配置");
        return;
    }
    // Must come before add_child: once in the tree, the ball's _ready asks whether its row was
    // given.
    if (auto* ice = dynamic_cast<BossIceball*>(ball))
        ice->set_row_index(target_row_index);
    const Vector2 at{marker->global_position().x, row->zombie_create_position().global_position().y};
    // Turns the global target into a position relative to the row. Marker x 600, spawn y 300 and a
    // row at (0, 250) give (600, 50).
    ball->set_position(at - row->global_position());
    row->add_child(std::move(made));
}

}  // namespace lk::game

/*
 * Runs a boss ball from its fade-in to the end of its road, driven by physics steps. _ready starts
 * the animation, and the animation's position then decides when the ball drops to its row's depth
 * and when it starts rolling. While rolling, each step moves it left along the slope, checks for
 * the end of the road and, at intervals, smashes the cell below it. The row is shared by the trail
 * depth, the cell test and the mower; -1 means it is still unknown. Derived kinds supply the event
 * subscription, the trail and the ending.
 */
#include "game/character/zombie/boss/boss_ball_base.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/battle_seams/lawn_mowers.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/sound_manager.h"

namespace lk::game {

BossBallBase::BossBallBase(std::string name) : Node2D(std::move(name)) {
    // Makes the ending callable by name. The call is virtual, so the derived kind's own
    // destroy_ball runs.
    register_method("destroy_ball", [this](const VariantList&) {
        destroy_ball();
        return Variant();
    });
}

void BossBallBase::trace(std::string_view text) const {
    if (debug_mode)
        print_line(std::string(text));
}

void BossBallBase::_enter_tree() {
    // The scene's own depth must be saved before kTopDepth overwrites it; restore_depth falls back
    // on it when no row is known. Turning relative depth off makes 1001 absolute, whatever the
    // parent row's depth.
    scene_depth_ = z_index();
    set_z_as_relative(false);
    set_z_index(kTopDepth);
    subscribe_event();
    add_to_group(std::string(kGroup));
}

void BossBallBase::_exit_tree() {
    unsubscribe_event();
}

void BossBallBase::_ready() {
    if (!SoundManager::singleton())
        print_line("警告: 无法获取音效管理器");
    auto area = std::make_unique<Area2D>("CollisionArea");
    area->set_collision_layer(1);
    area->set_collision_mask(1);
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::circle(kAreaRadius)));
    add_child(std::move(area));

    Color faded = modulate();
    faded.a = 0.0f;
    set_modulate(faded);
    if (Ref<Tween> fade = create_tween(this)) {
        Color shown = faded;
        shown.a = 1.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, shown, fade_in_duration);
    }

    if (auto* player = get_node_as<AnimationPlayer>("AnimLib")) {
        anim_lib_ = player;
        player->animation_finished.connect(this, [this](const std::string& clip) {
            // Replays from loop_start_time, not from 0, so the opening is seen once and the
            // position does not fall back below the thresholds that _physics_process compares it
            // with.
            if (AnimationPlayer* lib = anim_lib_.get(); lib && clip == kAllAnims && !is_destroyed_)
                lib->play(kAllAnims, loop_start_time);
        });
        player->play(kAllAnims);
    } else {
        print_error(std::string(trace_name()) == "Fireball" ? "FIRE未找到 AnimLib 节点"
                                                            : "BossIceball: 未找到 AnimLib 节点");
    }

    start_x_ = global_position().x;
    base_y_ = global_position().y;
    const BattleContext* context = BattleContext::running();
    if (const LawnSlope* slope = context ? context->slope : nullptr) {
        if (move_start_y_offset != 0.0)
            set_global_position(global_position() + Vector2{0.0, move_start_y_offset});
        // Stores the height without the slope's share, so that adding the slope at any x gives the
        // ball's height there. With the ball at y 320 and a slope of 12 at the start, the base is
        // 308; where the slope is 5 the ball is at 313.
        base_y_ = global_position().y - slope->get_all_slope_y(start_x_);
    }
    if (const LawnMowers* mowers = context ? context->mowers : nullptr)
        mower_x_ = mowers->mower_rest_x();
    // Deferred, so the row is looked for after the current set-up has finished. The second test of
    // row_ keeps a row that was set in the meantime.
    if (!row_given())
        call_deferred([this] {
            if (row_ < 0)
                determine_row();
        });
    set_physics_process(true);
}

void BossBallBase::determine_row() {
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    // No zombies or no lane leaves row_ at -1, and column_test then tries again.
    if (const int nearest = zombies ? zombies->lane_nearest_to(global_position().y) : -1; nearest >= 0)
        set_row(nearest);
}

void BossBallBase::set_row(int row) {
    row_ = row;
    trace(std::string(trace_name()) + " 行索引确定: " + std::to_string(row));
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    const ZombieRow* row_node = zombies ? zombies->zombie_row(row) : nullptr;
    CanvasItem* ground = trail();
    // The row itself is already stored here; only the trail's depth is skipped when there is no
    // row node or no trail.
    if (!row_node || !ground)
        return;
    const int depth = row_node->get_effective_z_index() - 10;
    ground->set_z_as_relative(false);
    ground->set_z_index(depth);
    on_trail_depth(depth);
    trace(std::string(trace_name()) + " 轨道层级设置为: " + std::to_string(depth) +
          " (僵尸行层级: " + std::to_string(row_node->get_effective_z_index()) + ")");
}

void BossBallBase::restore_depth() {
    // Set first and on every path, so the depth is restored once, even if the row is still
    // unknown.
    depth_restored_ = true;
    const BattleContext* battle = BattleContext::running();
    const LawnMowers* mowers = battle ? battle->mowers : nullptr;
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (row_ < 0) {
        set_z_index(scene_depth_ + 1);
        return;
    }
    if (const Node2D* mower = mowers ? mowers->lawn_mover(row_) : nullptr) {
        set_z_index(mower->get_effective_z_index() + 1);
    } else if (const ZombieRow* row_node = zombies ? zombies->zombie_row(row_) : nullptr) {
        // Without a mower the ball ends up 11 above the row's effective depth: a row at 100 gives
        // 100 - 30 + 41 = 111.
        set_z_index(row_node->get_effective_z_index() - 30 + kNoMowerDepthInRow);
    }
    trace(std::string(trace_name()) + " 恢复层级: 目标行小推车 z=" + std::to_string(z_index() - 1) +
          " 球新层级=" + std::to_string(z_index()));
}

void BossBallBase::_physics_process(double delta) {
    const AnimationPlayer* lib = anim_lib_.get();
    const double position = lib && lib->is_playing() ? lib->current_animation_position() : 0.0;
    // Unlike position, which is 0 while nothing plays, this also counts a clip standing still past
    // the loop start, so the depth is restored then too.
    const bool looped = lib && lib->current_animation_position() >= loop_start_time;
    if (!depth_restored_ && (position >= loop_start_time || looped))
        restore_depth();
    if (is_destroyed_)
        return;
    if (!is_moving_ && lib && position >= move_start_time)
        is_moving_ = true;
    if (!is_moving_)
        return;
    Vector2 at = global_position();
    // Rolling goes toward smaller x. The height is recomputed from base_y_ rather than
    // accumulated, so no error builds up; without a slope y stays as it was.
    at.x -= move_speed * delta;
    if (const BattleContext* battle = BattleContext::running()) {
        if (const LawnSlope* slope = battle->slope)
            at.y = base_y_ + slope->get_all_slope_y(at.x);
    }
    set_global_position(at);
    // With the default mower x of 20 the road ends at x = -30. The flag keeps the ending from
    // running twice, and the return skips the cell test in this last step.
    if (!reached_end_ && at.x <= mower_x_ - kPastMowerX) {
        reached_end_ = true;
        squash_mower();
        end_of_road();
        return;
    }
    since_check_ += delta;
    // The small tolerance lets a sum of steps that rounds to just under the interval still count,
    // such as six steps of 1/60 s for 0.1 s. Subtracting the interval instead of zeroing keeps the
    // remainder, so the average rate holds. At the default speed the ball moves about 5 px between
    // tests, far less than a default cell's 80.
    if (since_check_ + 1e-9 >= collision_check_interval) {
        since_check_ -= collision_check_interval;
        column_test();
    }
}

void BossBallBase::column_test() {
    if (row_ < 0)
        determine_row();
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* cells = battle ? battle->lawn : nullptr;
    if (!cells || row_ < 0 || row_ >= cells->row_col()[0])
        return;
    const double x = global_position().x;
    for (int column = 0; column < cells->row_col()[1]; ++column) {
        LawnCell* cell = cells->lawn_cell(row_, column);
        if (!cell)
            continue;
        const Rect2 area = cell->global_cell_rect();
        const double width = area.size.x > 0.0 ? area.size.x : kDefaultCellWidth;
        const double left = area.position.x;
        // Both edges belong to the cell, and the first match ends the search. On a shared edge the
        // lower column wins: with 80 px cells starting at 0, x = 160 is column 1, not 2.
        if (x < left || x > left + width)
            continue;
        // The ball stays in a cell for many tests; remembering the column gives each cell one blow
        // as the ball passes.
        if (column != last_column_hit_) {
            last_column_hit_ = column;
            if (SoundManager* sound = SoundManager::singleton())
                sound->play_character_SFX("Chomp");
            cell->be_gargantuar_attack(nullptr);
        }
        return;
    }
}

void BossBallBase::squash_mower() {
    const BattleContext* battle = BattleContext::running();
    Node2D* mower = battle && battle->mowers ? battle->mowers->resting_lawn_mover(row_) : nullptr;
    if (!mower)
        return;
    // The tween is made on the mower, not on the ball, whose own ending runs in the same step. If
    // there is no tween, the mower is removed without the squash.
    Ref<Tween> squash = create_tween(mower);
    if (!squash) {
        mower->queue_free();
        return;
    }
    squash->tween_property(mower, &Node2D::scale, &Node2D::set_scale, kMowerSquashScale, kMowerSquashSeconds);
    squash->tween_callback([mower] { mower->queue_free(); });
}

void BossBallBase::stop_and_hide(bool mark_destroyed) {
    // Only ever turns the flag on: passing false leaves an already destroyed ball destroyed.
    is_destroyed_ = is_destroyed_ || mark_destroyed;
    is_moving_ = false;
    set_physics_process(false);
    if (AnimationPlayer* lib = anim_lib_.get())
        lib->stop();
    if (Node2D* visual = main_visual_node.get())
        visual->set_visible(false);
}

}  // namespace lk::game

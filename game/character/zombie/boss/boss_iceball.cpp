/*
 * Ends the iceball through one common step, shatter, which hides the ball, drops the trail and
 * restarts the snowflake burst. Its callers then choose how long the node must live on: a jalapeno
 * in the ball's row or the boss's death goes through destroy_ball, the finished road through
 * end_of_road.
 */
#include "game/character/zombie/boss/boss_iceball.h"

#include <string>

#include "engine/tween/tween.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

// Only stores the row; _ready applies it once the base class has set itself up.
void BossIceball::set_row_index(int row) {
    given_row_ = row;
    row_given_ = true;
    trace("Iceball，行索引已设置为: " + std::to_string(row));
}

void BossIceball::_ready() {
    BossBallBase::_ready();
    if (row_given_) {
        trace("Iceball，使用预存行索引: " + std::to_string(given_row_));
        set_row(given_row_);
    }
    if (!trail())
        trace("Iceball: 未找到 iceball_traces 节点");
}

// The event, this object and the name "on_jalapeno" identify the subscription, so
// unsubscribe_event has to use the same three.
void BossIceball::subscribe_event() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kJalapenoBombLaneZombie, this, "on_jalapeno",
                       [this](int lane) { on_jalapeno(lane); });
}

void BossIceball::unsubscribe_event() {
    if (EventBus* bus = EventBus::singleton())
        bus->unsubscribe(events::kJalapenoBombLaneZombie.name, this, "on_jalapeno");
}

CanvasItem* BossIceball::trail() const {
    return get_node_as<CanvasItem>("iceball_traces");
}

ParticleEmitter2D* BossIceball::shatter() {
    trace("Iceball，开始销毁");
    stop_and_hide();
    if (auto* frost = dynamic_cast<ParticleEmitter2D*>(trail())) {
        // Emission stops before the deferred free, so no new frost appears in between.
        frost->set_emitting(false);
        frost->queue_free();
    }
    ParticleEmitter2D* burst = snowflake_particles.get();
    if (burst) {
        burst->set_visible(true);
        burst->restart();
        burst->set_emitting(true);
    }
    return burst;
}

void BossIceball::on_jalapeno(int lane) {
    if (is_destroyed())
        return;
    // A negative row means not yet known, so it is determined before the comparison. A ball in row
    // 2 then shatters for lane 2 and ignores lane 3.
    if (row() < 0)
        determine_row();
    trace("Iceball，收到辣椒事件，目标行: " + std::to_string(lane) + " 当前行: " + std::to_string(row()));
    if (row() == lane)
        destroy_ball();
}

void BossIceball::destroy_ball() {
    if (is_destroyed())
        return;
    ParticleEmitter2D* burst = shatter();
    // Here a burst that is not one-shot is not waited for: the ball is freed at once, so the 0.0
    // passed along is never used.
    if (burst && burst->parameters().one_shot)
        run(free_after_burst(burst, 0.0));
    else
        queue_free();
}

void BossIceball::end_of_road() {
    ParticleEmitter2D* burst = shatter();
    if (burst)
        run(free_after_burst(burst, kEndBurstWaitSeconds));
    else
        run(shrink_and_free());
}

Task BossIceball::free_after_burst(ParticleEmitter2D* burst, double wait_not_one_shot) {
    // Only a one-shot burst comes to an end by itself, so awaiting `finished` is limited to that
    // case; other bursts get a fixed time. The burst must outlive the wait, as it is held by a
    // plain pointer.
    if (burst->parameters().one_shot) {
        co_await burst->finished;
        trace("[Iceball] 粒子播放完毕，销毁");
    } else {
        co_await wait(wait_not_one_shot);
    }
    queue_free();
}

Task BossIceball::shrink_and_free() {
    Ref<Tween> shrink = create_tween(this);
    if (shrink) {
        // Parallel mode runs both tweens together, so shrinking and fading take 0.2 s in total,
        // not 0.4 s. A scale of 0.8 ends at 0.4, with alpha at 0. If no tween can be made, the
        // ball is freed immediately.
        shrink->set_parallel(true);
        shrink->tween_property(this, &Node2D::scale, &Node2D::set_scale, scale() * 0.5, kShrinkSeconds);
        Color faded = modulate();
        faded.a = 0.0f;
        shrink->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, faded, kShrinkSeconds);
        co_await shrink->finished;
    }
    queue_free();
}

}  // namespace lk::game

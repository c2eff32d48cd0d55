/*
 * Ends the fireball in stages: flames, then the fading of the trail, then the freeing of the node.
 * Being put out by ice goes through destroy_ball after the flames, while the end of the road goes
 * straight on to the trail fade. Both share start_flames and its counter flames_running_, which
 * the waiting tasks poll once per physics frame.
 */
#include "game/character/zombie/boss/boss_fireball.h"

#include "engine/time/scene_tree.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

void BossFireball::subscribe_event() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kIceAllZombie, this, "be_put_out", [this](double, double) { be_put_out(); });
}

void BossFireball::unsubscribe_event() {
    if (EventBus* bus = EventBus::singleton())
        bus->unsubscribe(events::kIceAllZombie.name, this, "be_put_out");
}

CanvasItem* BossFireball::trail() const {
    return get_node_as<CanvasItem>("GroundTraceRoot");
}

// Depth is made absolute on each emitter directly under the trail root, so the parents' depths no
// longer add to it.
void BossFireball::on_trail_depth(int depth) {
    CanvasItem* ground = trail();
    for (int i = 0; ground && i < ground->child_count(); ++i) {
        if (auto* system = dynamic_cast<ParticleEmitter2D*>(ground->child(i))) {
            system->set_z_as_relative(false);
            system->set_z_index(depth);
        }
    }
}

bool BossFireball::start_flames() {
    Node2D* effect = fire_effect_node.get();
    if (!effect)
        return false;
    effect->set_visible(true);
    // Only flames that really start "fire_done" are counted, and each takes itself off when that
    // clip ends. With three flames of which one lacks the clip, the count starts at 2 and the wait
    // ends at 0.
    flames_running_ = 0;
    for (int i = 0; i < effect->child_count(); ++i) {
        auto* player = effect->child(i)->get_node_as<AnimationPlayer>(kFlamePlayer);
        if (!player || !player->has_animation(kFireDone))
            continue;
        ++flames_running_;
        player->animation_finished.connect(
            this, [this](const std::string& clip) { flames_running_ -= clip == kFireDone ? 1 : 0; },
            ConnectFlags::OneShot);
        player->play(kFireDone);
    }
    return flames_running_ > 0;
}

// frozen_ makes a second ice event harmless while the flames still play.
void BossFireball::be_put_out() {
    if (is_destroyed() || frozen_)
        return;
    frozen_ = true;
    stop_and_hide(false);
    if (!start_flames()) {
        destroy_ball();
        return;
    }
    run(flames_then_destroy());
}

Task BossFireball::flames_then_destroy() {
    double waited = 0.0;
    // The time-out bounds the wait, so a flame whose clip never reports its end cannot keep the
    // ball alive forever.
    while (flames_running_ > 0 && waited < fire_anim_timeout) {
        co_await physics_frames(1);
        waited += SceneTree::kPhysicsStep;
    }
    destroy_ball();
}

void BossFireball::end_of_road() {
    stop_and_hide();
    // Without flames to play, the ball is freed at once and the trail gets no fade.
    if (!start_flames()) {
        queue_free();
        return;
    }
    run(flames_then_free());
}

Task BossFireball::flames_then_free() {
    double waited = 0.0;
    while (flames_running_ > 0 && waited < fire_anim_timeout) {
        co_await physics_frames(1);
        waited += SceneTree::kPhysicsStep;
    }
    co_await fade_trail_and_free();
}

void BossFireball::destroy_ball() {
    if (is_destroyed())
        return;
    stop_and_hide();
    run(fade_trail_and_free());
}

Task BossFireball::fade_trail_and_free() {
    // The boss's death can call destroy_ball while another ending is already under way; this flag
    // lets just one task fade the trail and free the ball.
    if (freeing_)
        co_return;
    freeing_ = true;
    if (auto* ground = dynamic_cast<BossFireTraceParticles*>(trail())) {
        ground->fade_out_and_free(kTrailFadeSeconds);
        // The trail hangs below the ball, so the ball has to live until the trail has stopped. A
        // missing trail, or one of another type, skips the wait.
        co_await ground->stopped;
    }
    queue_free();
}

}  // namespace lk::game

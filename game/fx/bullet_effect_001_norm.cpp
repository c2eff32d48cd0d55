/*
 * play() starts two tweens on the splat and a separate timed task that ends the effect. The task
 * doesn't depend on the tweens, so the node is freed even without a "Splats" child.
 */
#include "game/fx/bullet_effect_001_norm.h"

#include "engine/tween/tween.h"

namespace lk::game {

namespace {

constexpr double kStartScale = 0.6;
constexpr double kEndScale = 1.15;

}  // namespace

void BulletEffect001Norm::play() {
    show();
    set_process_mode(ProcessMode::Always);
    if (Node2D* splat_sprite = splats()) {
        splat_sprite->show();
        splat_sprite->set_scale({kStartScale, kStartScale});
        Ref<Tween> tween = create_tween(splat_sprite);
        // Growth and fade run side by side: the splat grows for 0.4 s, stays opaque for the first
        // 0.2 s and fades during the second.
        tween->set_parallel(true);
        tween
            ->tween_property(splat_sprite, &Node2D::scale, &Node2D::set_scale, Vector2{kEndScale, kEndScale},
                             kSplatSeconds)
            ->set_trans(TransitionType::Cubic)
            ->set_ease(EaseType::Out);
        tween
            ->tween_property(splat_sprite, &CanvasItem::modulate, &CanvasItem::set_modulate,
                             Color{1.0f, 1.0f, 1.0f, 0.0f}, kSplatSeconds * 0.5)
            ->set_delay(kSplatSeconds * 0.5);
    }
    run(splat());
}

Task BulletEffect001Norm::splat() {
    co_await wait(kSplatSeconds, Clock::Scaled);
    // Looked up again, since the child may have gone during the wait.
    if (Node2D* splat_sprite = splats())
        splat_sprite->hide();
    queue_free();
}

}  // namespace lk::game

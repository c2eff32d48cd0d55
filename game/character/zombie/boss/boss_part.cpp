/*
 * Links a part to its boss in two steps: _ready remembers the parent, and a task one physics frame
 * later connects on_clip_finished to the boss's controller.
 */
#include "game/character/zombie/boss/boss_part.h"

namespace lk::game {

void BossPart::_ready() {
    if (auto* owner = dynamic_cast<Zombie026Boss*>(parent())) {
        boss_ = owner;
        run(connect_next_frame());
    }
}

Task BossPart::connect_next_frame() {
    co_await physics_frames(1);
    // Read again through the weak reference, as the boss may have gone during the wait.
    const Zombie026Boss* owner = boss_.get();
    BossAnimController* anim = owner ? owner->boss_anim() : nullptr;
    if (!anim)
        co_return;
    controller_ = anim;
    anim->signal_animation_finished.connect(this,
                                            [this](const std::string& clip) { on_clip_finished(clip); });
}

void BossPart::stop_listening() {
    if (BossAnimController* anim = controller_.get())
        anim->signal_animation_finished.disconnect_all(this);
}

}  // namespace lk::game

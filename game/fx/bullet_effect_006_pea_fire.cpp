/*
 * The end of the animation drives the freeing, so play() first makes sure that the player and its
 * animation exist.
 */
#include "game/fx/bullet_effect_006_pea_fire.h"

#include "engine/anim/animation_player.h"

namespace lk::game {

AnimationPlayer* BulletEffect006PeaFire::animation_player() const {
    return get_node_as<AnimationPlayer>("AnimationPlayer");
}

void BulletEffect006PeaFire::play() {
    show();
    set_process_mode(ProcessMode::Always);
    AnimationPlayer* player = animation_player();
    if (!player || !player->has_animation(kFireDone))
        return queue_free();
    // Connected before playing, so the end can't be missed.
    player->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    player->play(kFireDone);
}

}  // namespace lk::game

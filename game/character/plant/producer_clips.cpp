/*
 * Ties clips to two signals: the production timer starts a produce clip, and the end of a clip
 * brings the held pose back. Suffix and sleep are read when a signal arrives, so a change since
 * the wiring counts.
 */
#include "game/character/plant/producer_clips.h"

#include "engine/anim/animation_player.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

bool ProducerClips::play(Plant000Base& plant, const std::string& clip) {
    auto* player = plant.get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!player || !player->has_animation(clip))
        return false;
    player->play(clip, 0.0);
    return true;
}

void ProducerClips::play_held(Plant000Base& plant, const std::string& suffix) {
    play(plant, std::string(plant.is_sleeping() ? "sleep" : "idle") + suffix);
}

void ProducerClips::follow(Plant000Base& plant, Timer& production, Suffix suffix) {
    // An empty std::function throws when called, so a missing suffix becomes an empty text here.
    auto suffix_now = [suffix] { return suffix ? suffix() : std::string(); };
    Plant000Base* owner = &plant;
    production.timeout.connect(&plant, [owner, suffix_now] {
        // A firing while the plant sleeps or is dead leaves the pose alone.
        if (!owner->is_sleeping() && !owner->is_death)
            play(*owner, "produce" + suffix_now());
    });
    auto* player = plant.get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!player)
        return;
    player->animation_finished.connect(&plant, [owner, suffix_now](const std::string&) {
        if (!owner->is_death)
            play_held(*owner, suffix_now());
    });
}

}  // namespace lk::game

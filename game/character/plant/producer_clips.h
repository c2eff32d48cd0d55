#pragma once
// follow_production_clips: the animation of a producing plant. Each firing of its production timer plays
// "produce" (with the plant's clip suffix, "_grown" for a grown sun-shroom) when the scene has it; when a
// clip that does not loop ends, and whenever held_clip is asked for again through replay, the plant
// returns to its held pose: "idle", or "sleep" while it sleeps, with the suffix. Clips the scene lacks
// are skipped.
#include <functional>
#include <string>

#include "engine/time/timer.h"

namespace lk::game {

class Plant000Base;

class ProducerClips {
  public:
    using Suffix = std::function<std::string()>;

    // Wires the plant's player to the timer; suffix may be empty.
    static void follow(Plant000Base& plant, Timer& production, Suffix suffix = {});
    // Plays the held pose now.
    static void play_held(Plant000Base& plant, const std::string& suffix = {});
    // Plays the clip with the suffix when the scene has it; whether it did.
    static bool play(Plant000Base& plant, const std::string& clip);
};

}  // namespace lk::game

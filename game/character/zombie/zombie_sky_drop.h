#pragma once
// ZombieSkyDrop: the moves of the zombies that come down from the sky onto a cell and are pulled back
// up (the bungee zombie, the dropping spider). They move the body-correction node, so the zombie's root
// stays on its cell the whole time: its hurt boxes, its lane and its shadow stay there too.
#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/task.h"
#include "engine/tween/tween.h"

namespace lk::game {

class Zombie000Base;

class ZombieSkyDrop {
  public:
    static constexpr double kHeight = 600.0;
    static constexpr double kDropSeconds = 2.0;
    static constexpr double kHittableAfter = 1.3;  // into the drop
    static constexpr double kRiseSeconds = 1.0;
    static constexpr double kShadowShrinkSeconds = 0.5;

    // Puts the body kHeight up, where the zombie waits before it drops, out of reach (its hurt boxes off
    // for the reason Character) and never walking or biting (its movement and bite off for the same).
    static void start_in_the_sky(Zombie000Base& zombie);
    // The drop back onto the cell over kDropSeconds, with a back transition eased in and out (a slight
    // lift first, an overshoot past the landing at the end); null when the zombie has no body.
    static Ref<Tween> drop(Zombie000Base& zombie);
    // The rise kHeight up over kRiseSeconds while the shadow shrinks to nothing; ends when it is up.
    static Task rise(Zombie000Base& zombie);
    // The clip of the zombie's animation player (drop, idle, grab, raise), when it has one.
    static void play_clip(Zombie000Base& zombie, std::string_view clip);
    // Every umbrella leaf whose cover takes in the cell at (row, column) opens; whether there was one.
    static bool open_umbrellas_over(std::array<int, 2> row_col);
};

}  // namespace lk::game

#pragma once
// add_ray_detector: gives a plant a "DetectComponent" with one ray, a box `size` wide and high centred
// at `at` from the plant's root, looking for the zombies of the plant's lane whose status shares a bit
// with zombie_status (the ground spikes and the potato mine look at their own cell this way).
#include "engine/core/math.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

class Character000Base;

DetectComponent* add_ray_detector(Character000Base& plant, Vector2 at, Vector2 size, int zombie_status);

}  // namespace lk::game

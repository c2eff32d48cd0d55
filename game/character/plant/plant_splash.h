#pragma once
// add_splash: a splash (the registered splash scene) added under parent at a global position, drawn
// at z_index; null when the scene cannot be made. Used where a plant or what it holds enters the water.
#include "engine/core/math.h"
#include "engine/render/node_2d.h"

namespace lk::game {

Node2D* add_splash(Node& parent, Vector2 global_at, int z_index = 0);

}  // namespace lk::game

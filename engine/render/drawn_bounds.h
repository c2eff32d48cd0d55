#pragma once
// drawn_bounds: the rectangle the pictures below a node cover in that node's own frame: every
// Sprite2D with a texture, carried up by the Node2D transforms between it and the node. Hidden canvas
// items and everything below them are left out, as the canvas leaves them out. Empty (no value) when
// nothing below the node draws a picture. For placing a drawing once (a card's picture), not per frame.
#include <optional>

#include "engine/core/rect2.h"

namespace lk {

class Node;

std::optional<Rect2> drawn_bounds(const Node& root);

}  // namespace lk

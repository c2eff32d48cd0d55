/*
 * Draws one style box over its whole rectangle, by default a nearly opaque dark fill with a
 * border.
 */
#include "engine/ui/panel.h"

namespace lk {

Panel::Panel() : Panel("Panel") {}

Panel::Panel(std::string name)
    : Control(std::move(name)),
      style_(StyleBox::flat({0.13f, 0.14f, 0.17f, 0.94f}, {0.45f, 0.42f, 0.33f, 1.0f}, 2.0, 8.0)) {}

void Panel::_draw(CanvasPainter& painter) const {
    style_.draw(painter, {{}, size()});
}

}  // namespace lk

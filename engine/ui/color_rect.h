#pragma once
// ColorRect: a rectangle of one colour (dimming layers, backdrops). Stops the mouse by default.
#include "engine/ui/control.h"

namespace lk {

class ColorRect : public Control {
  public:
    ColorRect() : ColorRect("ColorRect") {}
    explicit ColorRect(std::string name) : Control(std::move(name)) {}

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    void _draw(CanvasPainter& painter) const override;

    // color; then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  private:
    Color color_{};
};

}  // namespace lk

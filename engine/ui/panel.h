#pragma once
// Panel: a background box (a StyleBox) that stops the mouse by default.
#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace lk {

class Panel : public Control {
  public:
    Panel();
    explicit Panel(std::string name);

    const StyleBox& style() const { return style_; }
    void set_style(StyleBox style) { style_ = std::move(style); }

    void _draw(CanvasPainter& painter) const override;

  private:
    StyleBox style_;
};

}  // namespace lk

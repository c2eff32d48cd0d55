#pragma once
// VScrollBar: a vertical bar whose grabber shows which part (`page`) of a longer range is in view;
// dragging the grabber or pressing the track moves the value, the wheel steps it.
#include "engine/ui/range.h"

namespace lk {

class VScrollBar : public Range {
  public:
    VScrollBar();
    explicit VScrollBar(std::string name);

    // How much of the range is in view at once.
    double page() const { return page_; }
    void set_page(double page);

    Vector2 get_minimum_size() const override { return {8.0, 16.0}; }
    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    // The grabber's span along the bar.
    Rect2 grabber() const;
    double travel() const;

    double page_ = 0.0;
    bool dragging_ = false;
    double drag_from_ = 0.0;
    double drag_value_ = 0.0;
};

}  // namespace lk

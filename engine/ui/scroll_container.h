#pragma once
// ScrollContainer: shows its first visible child control (its content) through its own rectangle,
// clipping the rest. Along a scrolling axis the content keeps at least its minimum size and may be
// longer than the container; the wheel scrolls it (also over the content's buttons), and a vertical
// bar on the right edge, shown while the content is taller, shows the view and can be dragged. Along
// an axis that does not scroll the content fills the container.
#include "engine/ui/container.h"

namespace lk {

class VScrollBar;

class ScrollContainer : public Container {
  public:
    ScrollContainer();
    explicit ScrollContainer(std::string name);

    bool horizontal_enabled() const { return horizontal_; }
    bool vertical_enabled() const { return vertical_; }
    void set_scroll_enabled(bool horizontal, bool vertical);
    double scroll_horizontal() const { return scroll_.x; }
    double scroll_vertical() const { return scroll_.y; }
    // Kept within the content.
    void set_scroll(Vector2 scroll);
    Vector2 max_scroll() const;
    double scroll_step() const { return step_; }
    void set_scroll_step(double step) { step_ = std::max(1.0, step); }
    VScrollBar* v_scroll_bar() const { return bar_; }

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;

  protected:
    void sort_children() override;

  private:
    static constexpr double kBarWidth = 8.0;

    Control* content() const;
    void update_bar();

    bool horizontal_ = false;
    bool vertical_ = true;
    Vector2 scroll_{};
    double step_ = 30.0;
    VScrollBar* bar_ = nullptr;  // made in the constructor; sorts before that have no bar yet
};

}  // namespace lk

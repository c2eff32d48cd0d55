#pragma once
// HSlider: a horizontal slider. A press on it moves the value to the pointer and dragging follows it;
// wheel steps move it by one step (a twentieth of the range when the step is 0). Not editable: shown
// only.
#include "engine/ui/range.h"

namespace lk {

class HSlider : public Range {
  public:
    HSlider();
    explicit HSlider(std::string name);

    bool editable() const { return editable_; }
    void set_editable(bool editable) { editable_ = editable; }

    Vector2 get_minimum_size() const override { return {kGrabber * 2.0, kGrabber}; }
    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    static constexpr double kGrabber = 16.0;

    void follow(double x);

    bool editable_ = true;
    bool dragging_ = false;
};

}  // namespace lk

#pragma once
// HSlider: a horizontal slider. A press on it moves the value to the pointer and dragging follows it;
// wheel steps move it by one step (a twentieth of the range when the step is 0). Not editable: shown
// only. It draws a plain track and square grabber unless pictures are given: the track stretched
// along the control, the filled part of the fill picture up to the grabber (cut, not squeezed), and
// the grabber picture (its hover picture while pointed at or dragged) over the control's height.
#include "engine/render/texture_2d.h"
#include "engine/ui/range.h"

namespace lk {

class HSlider : public Range {
  public:
    HSlider();
    explicit HSlider(std::string name);

    bool editable() const { return editable_; }
    void set_editable(bool editable) { editable_ = editable; }

    struct Pictures {
        Ref<Texture2D> track, fill, grabber, grabber_hover;
        double track_height = 4.0;
    };
    void set_pictures(Pictures pictures) { pictures_ = std::move(pictures); }

    Vector2 get_minimum_size() const override { return {kGrabber * 2.0, kGrabber}; }
    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    static constexpr double kGrabber = 16.0;

    void follow(double x);

    Pictures pictures_;
    bool editable_ = true;
    bool dragging_ = false;
};

}  // namespace lk

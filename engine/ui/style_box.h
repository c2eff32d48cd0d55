#pragma once
// StyleBox: the look of a control's background: a flat colour with an optional border, or a picture
// stretched over the rectangle, and the padding the control keeps around its content.
#include "engine/core/math.h"
#include "engine/render/rect2i.h"
#include "engine/render/texture_2d.h"

namespace lk {

class CanvasPainter;

struct StyleBox {
    Color background{0.0f, 0.0f, 0.0f, 0.0f};
    Color border{0.0f, 0.0f, 0.0f, 0.0f};
    double border_width = 0.0;
    Ref<Texture2D> texture;  // drawn over the whole rectangle when set
    double padding = 0.0;    // on every side

    static StyleBox flat(Color background, Color border = {0, 0, 0, 0}, double border_width = 0.0,
                         double padding = 0.0);
    static StyleBox picture(Ref<Texture2D> texture, double padding = 0.0);

    void draw(CanvasPainter& painter, const Rect2& rect) const;
    Vector2 minimum_size() const { return {padding * 2.0, padding * 2.0}; }
    Rect2 content_rect(const Rect2& rect) const;
};

}  // namespace lk

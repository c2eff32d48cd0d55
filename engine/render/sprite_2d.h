#pragma once
// Sprite2D: draws a texture, or a part of it: a region, then one frame of a grid of hframes x vframes
// frames (numbered row by row). Centred on its position unless `centered` is off (then its top-left
// corner is there), moved by `offset`, mirrored by flip_h / flip_v.
#include <string>
#include <string_view>

#include "engine/render/node_2d.h"
#include "engine/render/rect2i.h"
#include "engine/render/texture_2d.h"

namespace lk {

class Sprite2D : public Node2D {
  public:
    Sprite2D() : Node2D("Sprite2D") {}
    explicit Sprite2D(std::string name) : Node2D(std::move(name)) {}

    const Ref<Texture2D>& texture() const { return texture_; }
    void set_texture(Ref<Texture2D> texture);
    // By resource name, through the texture library; a missing picture is reported and leaves none.
    void set_texture(std::string_view resource_name);

    bool centered() const { return centered_; }
    void set_centered(bool centered) { centered_ = centered; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 offset) { offset_ = offset; }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    bool region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled) { region_enabled_ = enabled; }
    Rect2 region_rect() const { return region_rect_; }
    void set_region_rect(const Rect2& rect) { region_rect_ = rect; }

    int hframes() const { return hframes_; }
    int vframes() const { return vframes_; }
    // Below 1 is refused; the frame is kept inside the new grid.
    void set_hframes(int n);
    void set_vframes(int n);
    int frame() const { return frame_; }
    // Outside 0 .. hframes * vframes - 1 is refused.
    void set_frame(int frame);
    Vector2 frame_coords() const { return {double(frame_ % hframes_), double(frame_ / hframes_)}; }
    void set_frame_coords(Vector2 coords);

    // The drawn rectangle in local coordinates (before flipping); empty without a texture.
    Rect2 get_rect() const;

    // texture (a resource name), frame, frame_coords, hframes, vframes, centered, offset, flip_h,
    // flip_v, region_enabled; then Node2D's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _draw(CanvasPainter& painter) const override;

  private:
    // The part of the texture one frame shows, in the texture's canvas units.
    Rect2 source_rect() const;

    Ref<Texture2D> texture_;
    bool centered_ = true;
    Vector2 offset_{};
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
    Rect2 region_rect_{};
    int hframes_ = 1;
    int vframes_ = 1;
    int frame_ = 0;
};

}  // namespace lk

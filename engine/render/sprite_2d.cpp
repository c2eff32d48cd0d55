/*
 * Works out which part of a texture a sprite shows and where it lands, and hands both rectangles
 * to the painter. The frame is stored as one index; the setters keep it inside the grid, and
 * source_rect turns it back into a column and row to cut out the cell. get_rect takes its size
 * from that cell, so changing the grid or the region also changes the drawn size. The property
 * methods reach the same state by name and leave other names to Node2D.
 */
#include "engine/render/sprite_2d.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk {

void Sprite2D::set_texture(Ref<Texture2D> texture) {
    texture_ = std::move(texture);
}

void Sprite2D::set_texture(std::string_view resource_name) {
    texture_ = resource_name.empty() ? Ref<Texture2D>() : TextureLibrary::singleton().load(resource_name);
}

void Sprite2D::set_hframes(int n) {
    LK_FAIL_COND(n < 1, "a sprite needs at least one column of frames");
    hframes_ = n;
    // The index is clamped, not remapped: on frame 7 of a 4 x 2 grid, going to 2 columns leaves 4
    // frames and selects frame 3.
    frame_ = std::min(frame_, hframes_ * vframes_ - 1);
}

void Sprite2D::set_vframes(int n) {
    LK_FAIL_COND(n < 1, "a sprite needs at least one row of frames");
    vframes_ = n;
    frame_ = std::min(frame_, hframes_ * vframes_ - 1);
}

void Sprite2D::set_frame(int frame) {
    LK_FAIL_COND(frame < 0 || frame >= hframes_ * vframes_,
                 "frame " + std::to_string(frame) + " is outside the " + std::to_string(hframes_ * vframes_) +
                     " frames of " + name());
    frame_ = frame;
}

void Sprite2D::set_frame_coords(Vector2 coords) {
    // Conversion drops the fraction before the range check, so 1.9 counts as column 1.
    const int x = int(coords.x), y = int(coords.y);
    LK_FAIL_COND(x < 0 || y < 0 || x >= hframes_ || y >= vframes_, "frame coordinates outside the grid");
    // The inverse of frame_coords(): with 4 columns, (1, 2) is frame 9, and 9 % 4 = 1, 9 / 4 = 2.
    frame_ = y * hframes_ + x;
}

Rect2 Sprite2D::source_rect() const {
    if (!texture_)
        return {};
    const Rect2 base = region_enabled_ ? region_rect_ : Rect2{{}, texture_->size()};
    // The grid divides the region when one is enabled, else the whole texture. A 128 x 64 texture
    // in 4 x 2 frames has 32 x 32 cells, and frame 5 starts at (32, 32).
    const Vector2 frame_size{base.size.x / hframes_, base.size.y / vframes_};
    return {base.position + frame_coords() * frame_size, frame_size};
}

Rect2 Sprite2D::get_rect() const {
    const Vector2 size = source_rect().size;
    Vector2 corner = offset_;
    // The offset applies in both modes: a centred 32 x 32 frame with offset (10, 0) has its corner
    // at (-6, -16).
    if (centered_)
        corner -= size * 0.5;
    return {corner, size};
}

void Sprite2D::_draw(CanvasPainter& painter) const {
    if (!texture_)
        return;
    painter.draw_texture_rect(*texture_, get_rect(), source_rect(), flip_h_, flip_v_);
}

bool Sprite2D::set_property(std::string_view name, const Variant& value) {
    // Each branch tests the type as well as the name, so a known name with a value of the wrong
    // type goes on to Node2D.
    const Vector2* v = value.get_vector2();
    const bool* b = value.get_bool();
    if (name == "texture" && value.get_string()) {
        set_texture(std::string_view(*value.get_string()));
    } else if (name == "frame" && value.is_number()) {
        set_frame(int(value.to_int(frame_)));
    } else if (name == "frame_coords" && v) {
        set_frame_coords(*v);
    } else if (name == "hframes" && value.is_number()) {
        set_hframes(int(value.to_int(hframes_)));
    } else if (name == "vframes" && value.is_number()) {
        set_vframes(int(value.to_int(vframes_)));
    } else if (name == "offset" && v) {
        offset_ = *v;
    } else if (name == "centered" && b) {
        centered_ = *b;
    } else if (name == "flip_h" && b) {
        flip_h_ = *b;
    } else if (name == "flip_v" && b) {
        flip_v_ = *b;
    } else if (name == "region_enabled" && b) {
        region_enabled_ = *b;
    } else {
        return Node2D::set_property(name, value);
    }
    // True means that name and type matched; a setter may still have refused the value.
    return true;
}

Variant Sprite2D::get_property(std::string_view name) const {
    if (name == "texture")
        return texture_ ? texture_->name() : std::string();
    if (name == "frame")
        return frame_;
    if (name == "frame_coords")
        return frame_coords();
    if (name == "hframes")
        return hframes_;
    if (name == "vframes")
        return vframes_;
    if (name == "offset")
        return offset_;
    if (name == "centered")
        return centered_;
    if (name == "flip_h")
        return flip_h_;
    if (name == "flip_v")
        return flip_v_;
    if (name == "region_enabled")
        return region_enabled_;
    return Node2D::get_property(name);
}

}  // namespace lk

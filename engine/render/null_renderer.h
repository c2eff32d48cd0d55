#pragma once
// NullRenderer: draws nothing and records every call, so tests can check what the canvas drew, in
// which order, where, with which colour and clip.
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace lk {

class NullRenderer : public Renderer {
  public:
    struct Call {
        enum class Kind { Texture, Triangles };
        Kind kind;
        std::string texture;  // the texture's name; empty for triangles
        Color color;
        bool grey = false;
        Rect2 bounds;  // output pixels covered
        Rect2i clip;   // the clip in force
    };

    NullRenderer(int width, int height) : width_(width), height_(height) {}

    int output_width() const override { return width_; }
    int output_height() const override { return height_; }
    void begin_frame(Color clear) override;
    void end_frame() override { ++frames_; }
    void set_clip(const Rect2i& clip) override { clip_ = clip; }
    void draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                      const Transform2D& to_output, Color color, bool grey) override;
    void draw_triangles(std::span<const Vector2> points, std::span<const int> indices, Color color) override;

    // The calls of the current (or last) frame.
    const std::vector<Call>& calls() const { return calls_; }
    int frames() const { return frames_; }
    Color clear_color() const { return clear_; }

  private:
    int width_;
    int height_;
    int frames_ = 0;
    Color clear_{};
    Rect2i clip_{};
    std::vector<Call> calls_;
};

}  // namespace lk

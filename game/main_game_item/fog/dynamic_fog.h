#pragma once
// DynamicFog: the fog panel drawn with clear rectangles cut out of it. Its parameters are plain data,
// as a fog shader would take them: arrays of 16 entries of which rect_count (at most 8) are used, each a
// centre and a half size in the panel's unit coordinates ((0, 0) top left, (1, 1) bottom right) and a
// rotation in radians; unused entries hold the centre (-10, -10), the size (0, 0) and the rotation 0.
//
// The renderer has no shaders, so the panel is drawn as the pieces of it that lie outside every hole: a
// rotated rectangle clears its bounding box, which is the rectangle itself for the unrotated clearers
// of the plants. The pieces are worked out when the parameters change, never while drawing.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect2.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture_2d.h"

namespace lk::game {

class DynamicFog : public Node2D {
  public:
    static constexpr int kParamSlots = 16;
    static constexpr int kMaxRects = 8;
    static constexpr Vector2 kUnusedCenter{-10.0, -10.0};

    struct Params {
        std::array<Vector2, kParamSlots> rect_centers;
        std::array<Vector2, kParamSlots> rect_sizes;
        std::array<double, kParamSlots> rect_rotations;
        int rect_count = 0;

        Params();
        bool operator==(const Params&) const = default;
    };

    DynamicFog(std::string_view texture, Vector2 size);

    Vector2 size() const { return size_; }
    const Params& params() const { return params_; }
    void set_params(const Params& params);
    // The parts of the panel that are drawn, in panel pixels.
    const std::vector<Rect2>& pieces() const { return pieces_; }
    // Whether the panel point (local pixels) is fogged.
    bool is_fogged(Vector2 local) const;

    void _draw(CanvasPainter& painter) const override;

  private:
    void cut_pieces();

    Ref<Texture2D> texture_;
    Vector2 size_;
    Params params_;
    std::vector<Rect2> holes_;
    std::vector<double> cuts_;
    std::vector<Rect2> pieces_;
};

}  // namespace lk::game

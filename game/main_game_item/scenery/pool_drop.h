#pragma once
// PoolDrop: the rain falling on the pool: rings that open and fade where drops hit the water, spread
// over its rectangle, in the colour "drop_color". Drawn by the game; no randomness (the pattern is fixed,
// only its time runs).
#include "engine/render/node_2d.h"

namespace lk::game {

class PoolDrop : public Node2D {
  public:
    static constexpr int kDrops = 48;
    static constexpr double kRingSeconds = 0.9;

    explicit PoolDrop(Vector2 size);

    Color drop_color() const { return drop_color_; }
    void set_drop_color(Color color) { drop_color_ = color; }
    Vector2 size() const { return size_; }

    // drop_color; then Node2D's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _process(double delta) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    Vector2 size_;
    Color drop_color_{};
    double time_ = 0.0;
};

}  // namespace lk::game

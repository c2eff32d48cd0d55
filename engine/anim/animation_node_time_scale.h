#pragma once
// AnimationNodeTimeScale: plays its input at "scale" times the tree's speed (0 holds the pose).
#include "engine/anim/animation_node.h"

namespace lk {

class AnimationNodeTimeScale : public AnimationNode {
  public:
    AnimationNodeTimeScale() : AnimationNode(1) {}

    double scale() const { return scale_; }
    // Negative scales are refused with an error.
    void set_scale(double scale);

    void restart(AnimationTree& tree) override;
    bool process(AnimationTree& tree, double delta) override;
    void reapply() override;
    bool ended() const override;
    // "scale"
    bool set_parameter(std::string_view name, const Variant& value) override;
    Variant get_parameter(std::string_view name) const override;

  private:
    double scale_ = 1.0;
};

}  // namespace lk

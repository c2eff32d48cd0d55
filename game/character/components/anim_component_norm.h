#pragma once
// AnimComponentNorm: the adapter of a character animated by an animation tree: the tree's time-scale
// parameter is the animation speed, read as the origin speed at start; stopping deactivates the tree.
// The tree and its parameter are settings of the scene.
#include <string>

#include "engine/anim/animation_tree.h"
#include "engine/core/object.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class AnimComponentNorm : public AnimComponentBase {
  public:
    std::string animation_tree_path = "../AnimationTree";
    std::string time_scale_parameter = "parameters/TimeScale/scale";

    void owner_update_speed(double speed_product) override;
    void update_anim_speed_scale(double speed_scale) override;
    void stop_anim() override;

    // Finds the tree (a missing one is reported and the adapter does nothing), takes its time scale as
    // the origin speed and passes its finished notices on.
    void _ready() override;

  private:
    WeakRef<AnimationTree> animation_tree_;
};

}  // namespace lk::game

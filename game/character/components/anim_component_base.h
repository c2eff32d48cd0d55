#pragma once
// AnimComponentBase: the animation adapter every character plays its animations through, the child
// "AnimComponent" of its scene. It hides which machinery the scene uses (an animation tree with a
// time-scale parameter, one player, several players in step, or none) behind what the game needs:
// scaling the animation speed by the owner's speed product, setting an absolute speed, stopping, and a
// notice when an animation that does not loop has finished.
//
// The origin speed is the speed at product 1; each variant reads it from its machinery when it starts,
// and every later owner_update_speed multiplies that stored value, so a product of 0 followed by 1
// restores it exactly. update_anim_speed_scale overrides the speed without changing the origin.
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace lk::game {

class AnimComponentBase : public Node {
  public:
    static constexpr double kUnsetOriginSpeed = -1.0;

    AnimComponentBase() : Node("AnimComponent") {}

    // While unset, also reports "动画速度为-1".
    double get_animation_origin_speed() const;
    void set_animation_origin_speed(double speed) { animation_origin_speed_ = speed; }

    // Animation speed = origin speed × the owner's speed product.
    virtual void owner_update_speed(double speed_product) = 0;
    // An absolute speed scale.
    virtual void update_anim_speed_scale(double speed_scale) = 0;
    virtual void stop_anim() {}

    void _on_animation_finished(const std::string& animation_name);

    // The name of an animation that ended (never a looping one).
    Signal<std::string> signal_animation_finished;

  private:
    double animation_origin_speed_ = kUnsetOriginSpeed;
};

}  // namespace lk::game

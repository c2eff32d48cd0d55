#pragma once
// RealShovel: the shovel picture that follows the pointer while the shovel is in the hand.
#include "engine/render/node_2d.h"

namespace lk::game {

class RealShovel : public Node2D {
  public:
    RealShovel() : Node2D("RealShovel") { set_visible(false); }

    bool is_using() const { return is_using_; }
    // Shows the picture exactly while in use.
    void change_is_using(bool value) {
        is_using_ = value;
        set_visible(value);
    }
    // The pointer moved; the picture follows it while in use.
    void follow(Vector2 pointer) {
        if (is_using_)
            set_global_position(pointer);
    }

  private:
    bool is_using_ = false;
};

}  // namespace lk::game

#pragma once
// RealShovel: the shovel picture that follows the pointer while the shovel is in the hand; the blade's
// tip stands on the pointer.
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"

namespace lk::game {

class RealShovel : public Node2D {
  public:
    static constexpr std::string_view kPicture = "res://assets/image/item/shovel.svg";
    static constexpr Vector2 kTipOffset{-4.0, -76.0};

    RealShovel() : Node2D("RealShovel") {
        set_visible(false);
        set_z_index(kZMax);
        auto* picture = make_child<Sprite2D>("Picture");
        picture->set_texture(kPicture);
        picture->set_centered(false);
        picture->set_offset(kTipOffset);
    }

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

#pragma once
// TextureButton: a button drawn as pictures, one per state; a state without a picture shows the
// normal one. The button is as large as its normal picture unless ignore_texture_size, in which case
// the picture is stretched over the button's rectangle.
#include <string_view>

#include "engine/ui/base_button.h"

namespace lk {

class Texture2D;

class TextureButton : public BaseButton {
  public:
    enum class State { Normal, Pressed, Hover, Disabled };

    TextureButton() : TextureButton("TextureButton") {}
    explicit TextureButton(std::string name) : BaseButton(std::move(name)) {}

    const Ref<Texture2D>& texture(State state) const { return textures_[int(state)]; }
    void set_texture(State state, Ref<Texture2D> texture);
    // By resource name through the texture library.
    void set_texture(State state, std::string_view resource_name);
    bool ignore_texture_size() const { return ignore_texture_size_; }
    void set_ignore_texture_size(bool ignore);
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

    // texture_normal, texture_pressed, texture_hover, texture_disabled (resource names); then
    // BaseButton's.
    bool set_property(std::string_view name, const Variant& value) override;

  private:
    const Texture2D* shown() const;

    Ref<Texture2D> textures_[4];
    bool ignore_texture_size_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace lk

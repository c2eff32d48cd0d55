#pragma once
// TextureRect: a picture in a control. Its minimum size is the picture's unless `expand` lets it be
// any size; the stretch mode says how the picture fills the rectangle. Lets the mouse pass by default.
#include <string_view>

#include "engine/render/texture_2d.h"
#include "engine/ui/control.h"

namespace lk {

class TextureRect : public Control {
  public:
    enum class Stretch { Scale, Keep, KeepCentered, KeepAspect, KeepAspectCentered, KeepAspectCovered };

    TextureRect();
    explicit TextureRect(std::string name);

    const Ref<Texture2D>& texture() const { return texture_; }
    void set_texture(Ref<Texture2D> texture);
    void set_texture(std::string_view resource_name);
    bool expand() const { return expand_; }
    void set_expand(bool expand);
    Stretch stretch_mode() const { return stretch_; }
    void set_stretch_mode(Stretch mode) { stretch_ = mode; }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

    // texture (a resource name); then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  private:
    Ref<Texture2D> texture_;
    bool expand_ = false;
    Stretch stretch_ = Stretch::Scale;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace lk

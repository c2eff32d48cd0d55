#pragma once
// TextureProgressBar: a Range drawn as pictures: `under` whole, then the part of `progress` that the
// value covers (from the side the fill mode names), then `over` whole. Its size is the largest picture's.
#include <string_view>

#include "engine/ui/range.h"

namespace lk {

class Texture2D;

class TextureProgressBar : public Range {
  public:
    enum class FillMode { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
    enum class Layer { Under, Progress, Over };

    TextureProgressBar() : TextureProgressBar("TextureProgressBar") {}
    explicit TextureProgressBar(std::string name) : Range(std::move(name)) {}

    const Ref<Texture2D>& texture(Layer layer) const { return textures_[int(layer)]; }
    void set_texture(Layer layer, Ref<Texture2D> texture);
    void set_texture(Layer layer, std::string_view resource_name);
    Color tint(Layer layer) const { return tints_[int(layer)]; }
    void set_tint(Layer layer, Color tint) { tints_[int(layer)] = tint; }
    FillMode fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode) { fill_mode_ = mode; }

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

  private:
    Ref<Texture2D> textures_[3];
    Color tints_[3];
    FillMode fill_mode_ = FillMode::LeftToRight;
};

}  // namespace lk

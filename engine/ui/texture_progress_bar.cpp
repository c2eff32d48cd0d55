/*
 * Paints up to three stacked pictures, cropping the middle one by the ratio inherited from Range.
 * Empty layers are skipped, and each picture is drawn from the top left corner at its own size
 * with its own tint.
 */
#include "engine/ui/texture_progress_bar.h"

#include <algorithm>

#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk {

void TextureProgressBar::set_texture(Layer layer, Ref<Texture2D> texture) {
    textures_[int(layer)] = std::move(texture);
    update_minimum_size();
}

void TextureProgressBar::set_texture(Layer layer, std::string_view resource_name) {
    set_texture(layer,
                resource_name.empty() ? Ref<Texture2D>() : TextureLibrary::singleton().load(resource_name));
}

Vector2 TextureProgressBar::get_minimum_size() const {
    Vector2 size{};
    for (const Ref<Texture2D>& t : textures_) {
        // Each axis takes its own maximum, so pictures of 100 by 20 and 80 by 30 need 100 by 30.
        if (t)
            size = {std::max(size.x, t->size().x), std::max(size.y, t->size().y)};
    }
    return size;
}

void TextureProgressBar::_draw(CanvasPainter& painter) const {
    if (const Texture2D* under = textures_[int(Layer::Under)].get())
        painter.draw_texture(*under, {}, tints_[int(Layer::Under)]);
    if (const Texture2D* progress = textures_[int(Layer::Progress)].get()) {
        const Vector2 full = progress->size();
        const double r = ratio();
        Rect2 part{{}, full};
        switch (fill_mode_) {
            case FillMode::LeftToRight:
                part.size.x = full.x * r;
                break;
            case FillMode::RightToLeft:
                // Keeps the right end: a picture 200 wide at ratio 0.25 shows 50 units starting at
                // x = 150.
                part = {{full.x * (1.0 - r), 0.0}, {full.x * r, full.y}};
                break;
            case FillMode::TopToBottom:
                part.size.y = full.y * r;
                break;
            case FillMode::BottomToTop:
                part = {{0.0, full.y * (1.0 - r)}, {full.x, full.y * r}};
                break;
        }
        // The same rectangle serves as target and source, so the picture is uncovered in place
        // instead of being squeezed as the value changes.
        painter.draw_texture_rect(*progress, part, part, false, false, tints_[int(Layer::Progress)]);
    }
    if (const Texture2D* over = textures_[int(Layer::Over)].get())
        painter.draw_texture(*over, {}, tints_[int(Layer::Over)]);
}

}  // namespace lk

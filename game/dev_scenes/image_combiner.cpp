/*
 * Lays out a drawing surface with a save button and a result line, and turns the surface into a
 * picture with transparency. A press runs save_combined, which draws the scene tree twice in
 * software, works out each pixel's alpha from the pair and writes a PNG through a temporary file.
 * The press handler then shows the returned path or error on screen and logs it.
 */
#include "game/dev_scenes/image_combiner.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/scene_tree.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The shopkeeper's parts, the way his rig stands them, on the surface.
void arrange(Control& surface) {
    // In the surface's own 300 by 360 space: half its width, 20 px above its bottom. The body
    // lands at (150, 210) and the head at (150, 134).
    const Vector2 feet{150.0, 340.0};
    for (auto [part, at] : {std::pair<const char*, Vector2>{"shopkeeper_body", {0.0, -130.0}},
                            {"shopkeeper_head", {0.0, -206.0}}}) {
        auto* sprite = surface.make_child<Sprite2D>(part);
        sprite->set_texture("assets/image/store/" + std::string(part) + ".svg");
        sprite->set_position(feet + at);
    }
}

}  // namespace

ImageCombiner::ImageCombiner() : Control("ImageCombiner") {
    set_rect({{0, 0}, {800, 600}});
    MenuLook::panel(this, "Frame", kSurfaceRect.grow(12.0));
    surface_ = make_child<Control>("Surface");
    surface_->set_rect(kSurfaceRect);
    surface_->set_mouse_filter(MouseFilter::Ignore);
    arrange(*surface_);
    MenuLook::button(this, "Button", "保存图片", {{320, 470}, {160, 44}})->pressed.connect(this, [this] {
        if (Result<std::filesystem::path> saved = save_combined()) {
            print_line("图片已保存到: " + saved->string());
            result_->set_text(saved->string());
        } else {
            print_error("image combiner: " + saved.error());
            result_->set_text(saved.error());
        }
    });
    result_ = MenuLook::title(this, "Result", "", {{40, 530}, {720, 30}}, 16);
}

void ImageCombiner::register_scene(SceneLibrary& library) {
    if (!library.has(kScenePath))
        library.register_scene(std::string(kScenePath), [] { return std::make_unique<ImageCombiner>(); });
}

Result<std::filesystem::path> ImageCombiner::save_combined() {
    SceneTree* scene_tree = tree();
    Result<std::filesystem::path> folder = data_dir();
    // Checked before anything is hidden, so these failures leave the screen as it was. If both
    // fail, the folder's error is the one returned.
    if (!scene_tree || !folder)
        return Error{folder ? std::string("not in a tree") : folder.error()};
    // Only the surface is drawn: everything else of the screen is hidden for the one frame.
    std::vector<CanvasItem*> hidden;
    for (Node* child : children())
        if (auto* item = dynamic_cast<CanvasItem*>(child); item && item != surface_ && item->visible()) {
            // Items that were already hidden are not recorded, so the restore below does not
            // reveal them.
            item->set_visible(false);
            hidden.push_back(item);
        }
    // The renderer draws opaque: drawn once over black and once over white, a pixel's cover is what the
    // white shows less than the black, and its colour the black one undone of that cover.
    SoftwareRenderer over_black(800, 600);
    SoftwareRenderer over_white(800, 600);
    Canvas canvas;
    canvas.draw(*scene_tree, over_black, {0.0f, 0.0f, 0.0f, 1.0f});
    canvas.draw(*scene_tree, over_white, {1.0f, 1.0f, 1.0f, 1.0f});
    // Done before the next possible return, so a failed surface or write cannot leave the screen
    // bare.
    for (CanvasItem* item : hidden)
        item->set_visible(true);
    const Rect2 rect = surface_->get_screen_rect();
    const int left = int(rect.position.x), top = int(rect.position.y);
    const int width = int(rect.size.x), height = int(rect.size.y);
    std::unique_ptr<SDL_Surface, SurfaceFree> cut(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!cut)
        return Error{std::string("no surface: ") + SDL_GetError()};
    auto* pixels = static_cast<uint32_t*>(cut->pixels);
    const auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color black = over_black.pixel(left + x, top + y);
            const Color white = over_white.pixel(left + x, top + y);
            // Over black a channel reads c * a, over white c * a + (1 - a), so they differ by 1 -
            // a. A half-covered red pixel gives (0.5, 0, 0) and (1, 0.5, 0.5): green differs by
            // 0.5, cover is 0.5, red is undone to 1 and 0x80FF0000 is stored.
            const float cover = std::clamp(1.0f - (white.g - black.g), 0.0f, 1.0f);
            // With no cover there is no colour to recover and the division would be by zero, so
            // the pixel becomes transparent black.
            const auto undo = [cover](float v) { return cover > 0.0f ? v / cover : 0.0f; };
            // The pitch counts bytes and may include padding, so a row is pitch / 4 pixels long,
            // not width.
            pixels[y * (cut->pitch / 4) + x] = byte(cover) << 24 | byte(undo(black.r)) << 16 |
                                               byte(undo(black.g)) << 8 | byte(undo(black.b));
        }
    const std::filesystem::path file = *folder / kFileName;
    // A failed write spoils only this file; an earlier picture under the final name is not
    // touched.
    const std::filesystem::path temporary = *folder / ("." + std::string(kFileName) + ".tmp");
    if (IMG_SavePNG(cut.get(), temporary.c_str()) != 0)
        return Error{"cannot write " + temporary.string() + ": " + SDL_GetError()};
    if (Status moved = rename_path(temporary, file); !moved)
        return Error{moved.error()};
    return file;
}

}  // namespace lk::game

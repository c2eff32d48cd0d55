/*
 * Gathers pictures in memory, then lays them out on one new surface and writes it as a PNG. add()
 * loads and converts a picture at once, so a bad file is reported under its own name before any
 * layout starts. save() takes the tile size from the first picture, works out the grid and draws
 * pictures and captions into it. Both return false on failure and leave the reason in error_.
 */
#include "tools/montage/montage_sheet.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace lk::tools {

MontageSheet::MontageSheet(int columns, double scale) : columns_(std::max(1, columns)), scale_(scale) {}

bool MontageSheet::add(const std::string& file, const std::string& caption) {
    SurfacePtr picture = to_argb8888(SurfacePtr(IMG_Load(file.c_str())).get());
    if (!picture) {
        error_ = file + ": " + SDL_GetError();
        return false;
    }
    tiles_.push_back({std::move(picture), caption});
    return true;
}

bool MontageSheet::save(const std::string& file) {
    if (tiles_.empty()) {
        error_ = "no pictures to lay out";
        return false;
    }
    const int tile_w = int(std::lround(tiles_[0].picture->w * scale_));
    const int tile_h = int(std::lround(tiles_[0].picture->h * scale_));
    // Fewer pictures than columns narrow the sheet to what there is. Rows round up: 7 pictures in
    // 3 columns give (7 + 2) / 3 = 3 rows.
    const int columns = std::min(columns_, int(tiles_.size()));
    const int rows = (int(tiles_.size()) + columns - 1) / columns;
    const int cell_w = tile_w + kGap, cell_h = tile_h + kCaptionHeight + kGap;
    // Each cell carries a gap on its right and bottom; the one extra kGap is the margin at the
    // left and top.
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cell_w + kGap, rows * cell_h + kGap, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x2B, 0x21, 0x18));
    const FontFace face = Font::default_font().face(22);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const int x = kGap + int(i) % columns * cell_w, y = kGap + int(i) / columns * cell_h;
        SDL_Rect to{x, y, tile_w, tile_h};
        SDL_BlitScaled(tiles_[i].picture.get(), nullptr, sheet.get(), &to);
        // Without a font the pictures are still laid out, just with no captions.
        if (!face)
            continue;
        SurfacePtr text(
            TTF_RenderUTF8_Blended(face.get(), tiles_[i].caption.c_str(), SDL_Color{0xF3, 0xE5, 0xC0, 0xFF}));
        if (text) {
            SDL_Rect at{x + 4, y + tile_h + (kCaptionHeight - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text.get(), nullptr, sheet.get(), &at);
        }
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
        error_ = file + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace lk::tools

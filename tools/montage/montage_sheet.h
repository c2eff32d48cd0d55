#pragma once
// MontageSheet: screenshots laid side by side on one sheet for a reviewer, in rows of a fixed number of
// columns, each scaled by the same factor and captioned with its name underneath. Pictures of different
// sizes take the size of the first one. Owns the sheet's pixels; draws with SDL (blits) and SDL_ttf.
#include <string>
#include <vector>

#include "engine/render/sdl_surface.h"

namespace lk::tools {

class MontageSheet {
  public:
    MontageSheet(int columns, double scale);

    // Adds a picture read from `file`; false (the reason in error()) when it cannot be read.
    bool add(const std::string& file, const std::string& caption);
    // Lays the pictures out and writes the sheet as PNG; false (with error()) on failure.
    bool save(const std::string& file);

    const std::string& error() const { return error_; }

  private:
    static constexpr int kCaptionHeight = 34;
    static constexpr int kGap = 12;

    struct Tile {
        SurfacePtr picture;
        std::string caption;
    };

    int columns_;
    double scale_;
    std::vector<Tile> tiles_;
    std::string error_;
};

}  // namespace lk::tools

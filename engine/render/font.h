#pragma once
// Font: one font file, opened at the pixel sizes asked for (SDL2_ttf faces, kept open while they are
// held, and cached for the next ask). Measuring goes through one more face of its own, switched to the
// size asked for: a face works out its hinting on its first glyph, a pass over the whole character map
// (thousands of characters in a Chinese font), so one face for every size a layout measures pays that
// once, where a face a size would pay it for each; drawing alone opens the faces per size. The default font
// is a sans-serif face with Chinese characters found through fontconfig (the set-up script installs one);
// without one, any sans-serif face is used and the missing glyphs are reported once.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace lk {

// An open face: it stays open while any copy of it is held, whatever the cache does meanwhile.
using FontFace = std::shared_ptr<TTF_Font>;

class Font {
  public:
    Font(std::string file, int face_index);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Font& default_font();
    // The file and face index fontconfig matches best to `pattern` ("sans-serif:lang=zh-cn"), if that
    // face has the character `must_have` (0 for any). False when nothing fits.
    static bool find(std::string_view pattern, char32_t must_have, std::string& file, int& face_index);

    const std::string& file() const { return file_; }
    // The face at a pixel size with an outline of `outline` pixels; null (reported once) when the file
    // cannot be opened.
    FontFace face(int pixel_size, int outline = 0);

    // Faces the cache keeps at most while nobody holds them: past this (after many window sizes) the
    // least recently asked one nobody holds is closed for each new one.
    static constexpr size_t kMaxFaces = 48;
    // The width in pixels of one line of text at a pixel size, 0 without a face. Widths are remembered
    // (layouts measure the same labels at every screen's making), up to kMaxWidths, then forgotten.
    int line_width(int pixel_size, const std::string& line);
    static constexpr size_t kMaxWidths = 4096;
    // The measuring face at a pixel size (no outline): its line skip and extents are those of face(size).
    // Valid until the next call on this font; null (reported once) when the file cannot be opened.
    TTF_Font* measuring_face(int pixel_size);
    size_t cached_faces() const { return faces_.size(); }

  private:
    struct Cached {
        FontFace face;
        uint64_t last_asked = 0;
    };

    void evict_unheld();
    // A new face of the file at a pixel size and outline, hinted as every face is; null when it fails.
    FontFace open_face(int pixel_size, int outline);
    // The font file's bytes, mapped once; null when it cannot be mapped (faces then read the file).
    struct Mapping;
    std::shared_ptr<const Mapping> mapping();

    std::string file_;
    int face_index_;
    bool failed_ = false;
    bool mapping_tried_ = false;
    std::shared_ptr<const Mapping> mapping_;
    uint64_t asks_ = 0;
    std::map<std::pair<int, int>, Cached> faces_;
    FontFace measuring_;
    int measuring_size_ = 0;
    std::map<std::pair<int, std::string>, int, std::less<>> widths_;
};

}  // namespace lk

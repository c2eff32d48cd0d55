#pragma once
// Font: one font file, opened at the pixel sizes asked for (SDL2_ttf faces, kept open). The default
// font is a sans-serif face with Chinese characters found through fontconfig (the set-up script
// installs one); without one, any sans-serif face is used and the missing glyphs are reported once.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace lk {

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
    TTF_Font* face(int pixel_size, int outline = 0);

  private:
    // Faces kept open at most; more (after many window sizes) closes them all and starts again.
    static constexpr size_t kMaxFaces = 48;

    void close_all();

    std::string file_;
    int face_index_;
    bool failed_ = false;
    std::map<std::pair<int, int>, TTF_Font*> faces_;
};

}  // namespace lk

#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/log.h"

namespace lk {

Font::Font(std::string file, int face_index) : file_(std::move(file)), face_index_(face_index) {}

Font::~Font() {
    close_all();
}

void Font::close_all() {
    // Faces belong to the font library; once it is shut down they are gone with it.
    if (TTF_WasInit()) {
        for (auto& [key, face] : faces_)
            TTF_CloseFont(face);
    }
    faces_.clear();
}

bool Font::find(std::string_view pattern, char32_t must_have, std::string& file, int& face_index) {
    if (!FcInit())
        return false;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str()));
    if (!pat)
        return false;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match)
        return false;
    bool found = false;
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        (must_have == 0 || (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                            FcCharSetHasChar(chars, FcChar32(must_have))))) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        file = reinterpret_cast<const char*>(path);
        face_index = index;
        found = true;
    }
    FcPatternDestroy(match);
    return found;
}

Font& Font::default_font() {
    static Font font = [] {
        std::string file;
        int index = 0;
        if (!find("sans-serif:lang=zh-cn", U'\u4e2d', file, index)) {
            print_error(
                "no font with Chinese characters found (the set-up script installs fonts-wqy-zenhei)");
            if (!find("sans-serif", 0, file, index))
                print_error("no font found at all: text will not be drawn");
        }
        return Font(file, index);
    }();
    return font;
}

TTF_Font* Font::face(int pixel_size, int outline) {
    pixel_size = std::max(1, pixel_size);
    outline = std::max(0, outline);
    if (auto it = faces_.find({pixel_size, outline}); it != faces_.end())
        return it->second;
    if (failed_)
        return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        print_error(std::string("cannot start the font library: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    if (faces_.size() >= kMaxFaces)
        close_all();
    TTF_Font* f = file_.empty() ? nullptr : TTF_OpenFontIndex(file_.c_str(), pixel_size, face_index_);
    if (!f) {
        print_error("cannot open the font \"" + file_ + "\": " + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    faces_[{pixel_size, outline}] = f;
    return f;
}

}  // namespace lk

/*
 * Finds a font file through fontconfig and opens it with SDL_ttf, either for drawing or for
 * measuring. Both ways end in open_face, which maps the file once and shares the bytes among the
 * faces. Drawing faces are cached by size and outline and shared with callers, so eviction must
 * ask who still holds one; measuring keeps a single face and resizes it, and the widths it yields
 * are remembered. A failed open sets a flag that stops later opens.
 */
#include "engine/render/font.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "engine/core/log.h"

namespace lk {

Font::Font(std::string file, int face_index) : file_(std::move(file)), face_index_(face_index) {}

Font::~Font() = default;

// Faces read their glyphs through a stream of many small seeks and reads: from the mapped bytes they
// cost no system call each. Every face holds the mapping until it is closed.
struct Font::Mapping {
    // mmap reports failure with MAP_FAILED, not null, so that value stands for nothing to unmap.
    const void* bytes = MAP_FAILED;
    size_t size = 0;
    ~Mapping() {
        if (bytes != MAP_FAILED)
            munmap(const_cast<void*>(bytes), size);
    }
};

std::shared_ptr<const Font::Mapping> Font::mapping() {
    if (mapping_tried_)
        return mapping_;
    // Set before the attempt, so a file that cannot be mapped is not tried again for the next
    // face.
    mapping_tried_ = true;
    const int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    auto mapped = std::make_shared<Mapping>();
    // An empty file cannot be mapped, and SDL_RWFromConstMem takes its size as an int, hence the
    // upper bound.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT_MAX) {
        mapped->size = size_t(st.st_size);
        mapped->bytes = mmap(nullptr, mapped->size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping outlives the descriptor.
    close(fd);
    if (mapped->bytes != MAP_FAILED)
        mapping_ = std::move(mapped);
    return mapping_;
}

// Makes room for one more face. With 50 cached and 5 of them unheld, three are closed, leaving 47;
// a use count of 1 means the cache is the sole holder.
void Font::evict_unheld() {
    while (faces_.size() >= kMaxFaces) {
        auto oldest = faces_.end();
        for (auto it = faces_.begin(); it != faces_.end(); ++it) {
            if (it->second.face.use_count() == 1 &&
                (oldest == faces_.end() || it->second.last_asked < oldest->second.last_asked))
                oldest = it;
        }
        if (oldest == faces_.end())
            return;  // every face is in use: the cache grows until some are let go
        faces_.erase(oldest);
    }
}

bool Font::find(std::string_view pattern, char32_t must_have, std::string& file, int& face_index) {
    if (!FcInit())
        return false;
    // The string copy supplies the terminating null that a string_view may lack.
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
    // fontconfig returns its nearest match even when that lacks the character, so the charset is
    // checked here. The path belongs to match and is copied before match is destroyed.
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
    // Built on the first call; with no font found the file name stays empty and open_face fails.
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

FontFace Font::open_face(int pixel_size, int outline) {
    // One failure at any size ends all later attempts, which keeps these errors to one per font.
    if (failed_)
        return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        print_error(std::string("cannot start the font library: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    std::shared_ptr<const Mapping> bytes = file_.empty() ? nullptr : mapping();
    TTF_Font* f = nullptr;
    // The 1 hands the stream to SDL_ttf to close; the bytes under it are not freed with it, so the
    // deleter holds them.
    if (bytes)
        f = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->bytes, int(bytes->size)), 1, pixel_size,
                                face_index_);
    else if (!file_.empty())
        f = TTF_OpenFontIndex(file_.c_str(), pixel_size, face_index_);
    if (!f) {
        print_error("cannot open the font \"" + file_ + "\": " + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Faces belong to the font library; once it is shut down they are gone with it.
    struct CloseFace {
        std::shared_ptr<const Mapping> bytes;  // read until the face is closed
        void operator()(TTF_Font* open) const {
            if (TTF_WasInit())
                TTF_CloseFont(open);
        }
    };
    return FontFace(f, CloseFace{std::move(bytes)});
}

FontFace Font::face(int pixel_size, int outline) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixel_size = std::max(1, pixel_size);
    outline = std::max(0, outline);
    if (auto it = faces_.find({pixel_size, outline}); it != faces_.end()) {
        it->second.last_asked = ++asks_;
        return it->second.face;
    }
    // Checked after the lookup: faces cached before a failure are still handed out.
    if (failed_)
        return nullptr;
    evict_unheld();
    FontFace held = open_face(pixel_size, outline);
    if (held)
        faces_[{pixel_size, outline}] = Cached{held, ++asks_};
    return held;
}

TTF_Font* Font::measuring_face(int pixel_size) {
    pixel_size = std::max(1, pixel_size);
    if (!measuring_) {
        measuring_ = open_face(pixel_size, 0);
        measuring_size_ = pixel_size;
    } else if (pixel_size != measuring_size_) {
        // The face's glyph cache is emptied with the size; its hinting data stays.
        if (TTF_SetFontSize(measuring_.get(), pixel_size) != 0) {
            print_error("cannot size the font \"" + file_ + "\" at " + std::to_string(pixel_size) + ": " +
                        TTF_GetError());
            return nullptr;
        }
        // Recorded after the resize succeeds, so a failed one is tried again on the next call.
        measuring_size_ = pixel_size;
    }
    return measuring_.get();
}

int Font::line_width(int pixel_size, const std::string& line) {
    std::pair<int, std::string> key{pixel_size, line};
    if (auto it = widths_.find(key); it != widths_.end())
        return it->second;
    TTF_Font* measuring = measuring_face(pixel_size);
    int w = 0, h = 0;
    // A failed measurement returns 0 without being remembered.
    if (!measuring || TTF_SizeUTF8(measuring, line.c_str(), &w, &h) != 0)
        return 0;
    if (widths_.size() >= kMaxWidths)
        widths_.clear();
    // Added after the clearing, so the map holds at most kMaxWidths entries.
    widths_.emplace(std::move(key), w);
    return w;
}

}  // namespace lk

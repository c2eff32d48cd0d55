#pragma once
// TextureLibrary: the pictures of the resource folders (engine/io/paths.h), loaded on first use by
// resource name ("res://assets/x.svg" or "assets/x.svg") and shared by everything that draws them. A
// name that cannot be loaded is reported when first asked for and then reads as no texture.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture_2d.h"

namespace lk {

class TextureLibrary {
  public:
    static TextureLibrary& singleton();

    Ref<Texture2D> load(std::string_view name);
    // Forgets every texture (tests, and after resources change on disk).
    void clear() { textures_.clear(); }

  private:
    std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
};

}  // namespace lk

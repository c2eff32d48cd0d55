#include "engine/render/texture_library.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace lk {

namespace {

constexpr std::string_view kResPrefix = "res://";

std::string_view strip_prefix(std::string_view name) {
    return name.starts_with(kResPrefix) ? name.substr(kResPrefix.size()) : name;
}

// The file of a resource name, or empty (reported) when it is refused.
std::filesystem::path resource_file(std::string_view name) {
    std::filesystem::path relative(name);
    for (const auto& part : relative) {
        if (part == "..") {
            print_error("resource name " + std::string(name) + " leaves the resource folder");
            return {};
        }
    }
    if (relative.is_absolute() || name.empty()) {
        print_error("resource name \"" + std::string(name) + "\" is not a relative name");
        return {};
    }
    return std::filesystem::path(LAWNKEEPER_SOURCE_RES) / relative;
}

}  // namespace

TextureLibrary& TextureLibrary::singleton() {
    static TextureLibrary library;
    return library;
}

Ref<Texture2D> TextureLibrary::load(std::string_view name) {
    const std::string_view key = strip_prefix(name);
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    Ref<Texture2D>& slot = textures_[std::string(key)];
    const std::filesystem::path file = resource_file(key);
    if (file.empty())
        return slot;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        print_error("picture " + std::string(key) + " not found in the resources");
        return slot;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    slot = Texture2D::from_bytes(bytes.str(), std::string(key));
    return slot;
}

}  // namespace lk

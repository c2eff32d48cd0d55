/*
 * Turns a resource name into a shared picture: the first load resolves the path, reads the file
 * and decodes it, and later loads return the stored reference.
 */
#include "engine/render/texture_library.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"

namespace lk {

namespace {

constexpr std::string_view kResPrefix = "res://";

std::string_view strip_prefix(std::string_view name) {
    return name.starts_with(kResPrefix) ? name.substr(kResPrefix.size()) : name;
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
    // The entry exists before loading, so a failure leaves a null reference that later calls
    // return without retrying, until clear().
    Ref<Texture2D>& slot = textures_[std::string(key)];
    const Result<std::filesystem::path> file = resolve_resource(key);
    if (!file) {
        print_error("picture \"" + std::string(key) + "\": " + file.error());
        return slot;
    }
    const Result<std::string> bytes = read_file(*file);
    if (!bytes) {
        print_error("picture \"" + std::string(key) + "\": " + bytes.error());
        return slot;
    }
    slot = Texture2D::from_bytes(*bytes, std::string(key));
    return slot;
}

}  // namespace lk

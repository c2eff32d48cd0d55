#pragma once
// RasterCache<R>: a renderer's rasters of textures, one per texture, raster scale and grey look. An
// entry not used for a while (a texture freed, a scale left behind by a window resize) is dropped, so
// the cache follows what is on screen. Keys use the texture's object id, which is never reused.
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture_2d.h"

namespace lk {

template <class R>
class RasterCache {
  public:
    // Frames an entry may go unused before it is dropped.
    static constexpr uint64_t kMaxIdleFrames = 300;

    // The raster, or null when it is not made yet (or failed before: see is_known).
    R* find(const Texture2D& texture, double raster_scale, bool grey) {
        auto it = entries_.find(key(texture, raster_scale, grey));
        if (it == entries_.end())
            return nullptr;
        it->second.last_used = frame_;
        return it->second.raster.get();
    }
    // Stores a raster (null records a failure, so it is not retried every frame).
    R* insert(const Texture2D& texture, double raster_scale, bool grey, std::unique_ptr<R> raster) {
        Entry& e = entries_[key(texture, raster_scale, grey)];
        e.raster = std::move(raster);
        e.last_used = frame_;
        return e.raster.get();
    }
    bool is_known(const Texture2D& texture, double raster_scale, bool grey) const {
        return entries_.count(key(texture, raster_scale, grey)) != 0;
    }

    // Call once per frame.
    void next_frame() {
        ++frame_;
        if (frame_ % 60 != 0)
            return;
        std::erase_if(entries_,
                      [this](const auto& kv) { return frame_ - kv.second.last_used > kMaxIdleFrames; });
    }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

  private:
    struct Key {
        uint32_t index;
        uint32_t generation;
        int32_t scale_eighths;  // raster scales are whole eighths for vectors; bitmaps keep theirs
        bool grey;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = (uint64_t(k.index) << 32 | k.generation) * 0x9E3779B97F4A7C15ull;
            return size_t(h ^ (uint64_t(uint32_t(k.scale_eighths)) << 1 | uint64_t(k.grey)));
        }
    };
    struct Entry {
        std::unique_ptr<R> raster;
        uint64_t last_used = 0;
    };

    static Key key(const Texture2D& texture, double raster_scale, bool grey) {
        return {texture.id().index, texture.id().generation, int32_t(std::lround(raster_scale * 8.0)), grey};
    }

    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 0;
};

}  // namespace lk

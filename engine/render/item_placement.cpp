#include "engine/render/item_placement.h"

#include <memory>
#include <new>
#include <vector>

// Under the address sanitizer a released record is poisoned until it is handed out again, so a read
// through a pointer kept past its item's end is caught, as it would be without the pool.
#if defined(__SANITIZE_ADDRESS__)
#define LK_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LK_POOL_SANITIZED 1
#endif
#endif
#ifdef LK_POOL_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace lk {

namespace {

// Marks a record's bytes off limits to the address sanitizer while it lies released, and open again
// when it is handed out; nothing in other builds.
void guard(ItemPlacement* record, bool released) {
#ifdef LK_POOL_SANITIZED
    if (released)
        ASAN_POISON_MEMORY_REGION(record, sizeof(ItemPlacement));
    else
        ASAN_UNPOISON_MEMORY_REGION(record, sizeof(ItemPlacement));
#else
    (void)record;
    (void)released;
#endif
}

// Records are carved from chunks that are never returned, so a record's address holds for the run and
// freed ones are reused before a new chunk is cut.
class PlacementPool {
  public:
    ItemPlacement* acquire() {
        if (free_.empty()) {
            if (used_in_chunk_ == kChunk) {
                chunks_.push_back(std::make_unique<Slot[]>(kChunk));
                used_in_chunk_ = 0;
            }
            return new (&chunks_.back()[used_in_chunk_++]) ItemPlacement;
        }
        ItemPlacement* record = free_.back();
        free_.pop_back();
        guard(record, false);
        return new (record) ItemPlacement;
    }

    void release(ItemPlacement* record) {
        record->~ItemPlacement();
        guard(record, true);
        free_.push_back(record);
    }

  private:
    static constexpr size_t kChunk = 1024;
    struct alignas(ItemPlacement) Slot {
        unsigned char bytes[sizeof(ItemPlacement)];
    };

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    size_t used_in_chunk_ = kChunk;
    std::vector<ItemPlacement*> free_;
};

PlacementPool& pool() {
    // Never destroyed: items may outlive every other static.
    static PlacementPool& instance = *new PlacementPool;
    return instance;
}

}  // namespace

ItemPlacement* ItemPlacement::acquire() {
    return pool().acquire();
}

void ItemPlacement::release(ItemPlacement* record) {
    pool().release(record);
}

}  // namespace lk

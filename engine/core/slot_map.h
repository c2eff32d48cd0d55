#pragma once
// Generation-checked handles: a slot index plus the generation the slot had when the handle was made.
// A handle to a released slot never matches again, even after the slot is reused.
#include <cstdint>
#include <functional>
#include <vector>

namespace lk {

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live slot

    constexpr bool is_null() const { return generation == 0; }
    constexpr bool operator==(const SlotId&) const = default;
};

template <class T>
class SlotMap {
  public:
    SlotId insert(T* value) {
        uint32_t index;
        if (first_free_ != kNoFree) {
            index = first_free_;
            first_free_ = slots_[index].next_free;
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({nullptr, 0, kNoFree});
        }
        Slot& s = slots_[index];
        s.value = value;
        s.generation = next_generation(s.generation);
        return {index, s.generation};
    }

    void erase(SlotId id) {
        if (!contains(id))
            return;
        Slot& s = slots_[id.index];
        s.value = nullptr;
        s.generation = next_generation(s.generation);  // stale handles stop matching at once
        // The freed slots form a stack through the slots themselves: freeing a whole scene at once
        // allocates nothing, and the last one freed is the next one reused.
        s.next_free = first_free_;
        first_free_ = id.index;
    }

    T* get(SlotId id) const {
        if (id.index >= slots_.size())
            return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.value : nullptr;
    }

    bool contains(SlotId id) const { return get(id) != nullptr; }

  private:
    static constexpr uint32_t kNoFree = ~uint32_t(0);

    struct Slot {
        T* value;
        uint32_t generation;
        uint32_t next_free;  // while free: the slot freed before it, or kNoFree
    };

    static uint32_t next_generation(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

    std::vector<Slot> slots_;
    uint32_t first_free_ = kNoFree;
};

}  // namespace lk

template <>
struct std::hash<lk::SlotId> {
    size_t operator()(const lk::SlotId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.generation) << 32) | id.index);
    }
};

#pragma once
// CharacterEntryReader: the kind-table reader (KindEntryReader) with the keys of the character tables
// and their families: status bits, hit sounds, choices among names, stage thresholds and body changes,
// speed ranges, boxes, name maps and the families' objects. Like its base, a key's `out` is filled only
// when the key is there and its value is good; otherwise the problem is reported as
// "<context>: <key>: <what was expected>" and `out` keeps what it held. Shared by CharacterKindData and
// the families' builders (ZombieFamily). Game thread only.
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "game/character/resource_body_change.h"
#include "game/core/hit_sound.h"
#include "game/resources/kind_entry_reader.h"

namespace lk::game {

class CharacterEntryReader : public KindEntryReader {
  public:
    using Changes = std::vector<Ref<ResourceBodyChange>>;
    using Names = std::map<std::string, std::string, std::less<>>;
    // A box centred at `position` (relative to the character's root), `size` wide and high.
    struct Box {
        Vector2 position;
        Vector2 size;
    };

    static constexpr int kMaxHitPoints = 10'000'000;  // keeps every sum and the big zombie's × 4 an int

    using KindEntryReader::KindEntryReader;

    // One bit of a status field, at most highest_bit.
    void bit(std::string_view key, int& out, int highest_bit) const;
    void sfx(std::string_view key, TypeBeAttackSFX& out) const;
    // One of the texts of `choices`; out becomes its index.
    void choice(std::string_view key, int& out, std::span<const std::string_view> choices) const;
    // Falling whole numbers from 0 to kMaxHitPoints.
    void thresholds(std::string_view key, std::vector<int>& out) const;
    // At most max_count body changes (one per threshold), null for a stage without one.
    void changes(std::string_view key, Changes& out, size_t max_count) const;
    void speed_range(std::string_view key, Vector2& out) const;
    void box(std::string_view key, Box& out) const { KindEntryReader::box(key, out.position, out.size); }
    void names(std::string_view key, Names& out) const;
    // Family name -> that family's numbers, each an object; its builder checks them.
    void families(std::string_view key, std::map<std::string, VariantMap, std::less<>>& out) const;

    // Reports every key that is in none of the lists.
    void unknown_keys(std::span<const std::string_view> allowed_a,
                      std::span<const std::string_view> allowed_b = {}) const;
};

}  // namespace lk::game

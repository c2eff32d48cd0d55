#pragma once
// FamilyNumbers: reads one family's numbers of a kind's data entry (`"families": {"producer": {...}}` in
// res/data/characters/plants.json) for that family's builder. Every read names its key, default and
// range; a value of the wrong type or out of range is reported on the error log with the kind, the
// family and the key, and the default is used. report_unknown names the keys no read asked for (a
// misspelt key would otherwise be ignored silently). Game thread.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "game/character/character_kind_data.h"

namespace lk::game {

class FamilyNumbers {
  public:
    FamilyNumbers(const CharacterKindEntry& entry, std::string_view family, std::string_view kind_name);

    double real(std::string_view key, double fallback, double min, double max);
    int whole(std::string_view key, int fallback, int min, int max);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string fallback);
    // [low, high] with min ≤ low ≤ high ≤ max.
    Vector2 range(std::string_view key, Vector2 fallback, double min, double max);
    // [x, y], each within min … max.
    Vector2 pair(std::string_view key, Vector2 fallback, double min, double max);

    void report_unknown() const;

  private:
    const Variant* find(std::string_view key);
    void report(std::string_view key, std::string_view problem) const;

    const VariantMap& numbers_;
    std::string where_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace lk::game

#pragma once
// GardenConditionFlag: the start menu's flag that tells whether the garden wants a visit. When it
// enters the tree it shows the "Sprout" picture if new plants wait for a pot, else the "Water" picture
// if some garden plant needs care now, else it hides. A plant needs care when its record has no
// "next_update_time", an empty one, or one that is not later than now (local clock time; a time that
// cannot be read counts as due, and is reported).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/platform/local_time.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class GardenConditionFlag : public TextureRect {
  public:
    GardenConditionFlag();

    // Whether some plant of the garden data needs care at `now`.
    static bool some_plant_needs_care(const VariantMap& garden_data, const LocalDateTime& now);
    // Seconds of a "YYYY-MM-DD HH:MM:SS" text counted as if it were universal time; none when malformed.
    static std::optional<int64_t> seconds_of(std::string_view text);

    void _enter_tree() override;

  private:
    TextureRect* sprout_;
    TextureRect* water_;
};

}  // namespace lk::game

/*
 * Looks up typed values in one family's map, checks type and range, and falls back to the caller's
 * default with a logged message when a check fails. A missing key gives the default silently. Each
 * lookup also notes its key, and report_unknown compares those notes with the map, so it has to be
 * called after the last read.
 */
#include "game/character/family_numbers.h"

#include <cmath>

#include "engine/core/log.h"

namespace lk::game {

FamilyNumbers::FamilyNumbers(const CharacterKindEntry& entry, std::string_view family,
                             std::string_view kind_name)
    : numbers_(entry.family(family)),
      where_(std::string(CharacterKindData::kPlantFile) + ": " + std::string(kind_name) +
             ": families: " + std::string(family)) {}

const Variant* FamilyNumbers::find(std::string_view key) {
    // Noted even when the key is absent or its value is later refused, so a bad value is not
    // reported a second time as an unknown key.
    read_.insert(std::string(key));
    const auto found = numbers_.find(key);
    return found == numbers_.end() ? nullptr : &found->second;
}

void FamilyNumbers::report(std::string_view key, std::string_view problem) const {
    print_error(where_ + ": " + std::string(key) + ": " + std::string(problem));
}

double FamilyNumbers::real(std::string_view key, double fallback, double min, double max) {
    const Variant* value = find(key);
    if (!value)
        return fallback;
    if (!value->is_number()) {
        report(key, "expected a number");
        return fallback;
    }
    const double v = value->to_real();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(v >= min && v <= max)) {
        report(key, "out of range " + std::to_string(min) + " … " + std::to_string(max));
        return fallback;
    }
    return v;
}

int FamilyNumbers::whole(std::string_view key, int fallback, int min, int max) {
    const Variant* value = find(key);
    if (!value)
        return fallback;
    // A value that cannot be converted becomes NaN, which is unequal to its own floor. So 3.0 is
    // accepted as 3, while 3.5 and a text both get the same message.
    const double v = value->to_real(std::nan(""));
    if (!value->is_number() || v != std::floor(v)) {
        report(key, "expected a whole number");
        return fallback;
    }
    if (v < min || v > max) {
        report(key, "out of range " + std::to_string(min) + " … " + std::to_string(max));
        return fallback;
    }
    return int(v);
}

bool FamilyNumbers::flag(std::string_view key, bool fallback) {
    const Variant* value = find(key);
    if (!value)
        return fallback;
    // The numbers 0 and 1 are not taken as flags.
    if (value->type() != Variant::Type::Bool) {
        report(key, "expected true or false");
        return fallback;
    }
    return value->to_bool();
}

std::string FamilyNumbers::text(std::string_view key, std::string fallback) {
    const Variant* value = find(key);
    if (!value)
        return fallback;
    if (value->type() != Variant::Type::String) {
        report(key, "expected a text");
        return fallback;
    }
    return value->to_string();
}

Vector2 FamilyNumbers::pair(std::string_view key, Vector2 fallback, double min, double max) {
    const Variant* value = find(key);
    if (!value)
        return fallback;
    const VariantList* list = value->get_list();
    if (!list || list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        report(key, "expected [x, y]");
        return fallback;
    }
    const Vector2 v{(*list)[0].to_real(), (*list)[1].to_real()};
    if (!(v.x >= min && v.x <= max && v.y >= min && v.y <= max)) {
        report(key, "out of range " + std::to_string(min) + " … " + std::to_string(max));
        return fallback;
    }
    return v;
}

Vector2 FamilyNumbers::range(std::string_view key, Vector2 fallback, double min, double max) {
    const Vector2 v = pair(key, fallback, min, max);
    // With limits 0 … 10, [5, 2] passes pair but is refused here, while [3, 3] is accepted. A
    // fallback that pair returned goes through this test as well.
    if (v.x > v.y) {
        report(key, "expected [low, high] with low ≤ high");
        return fallback;
    }
    return v;
}

void FamilyNumbers::report_unknown() const {
    for (const auto& [key, value] : numbers_) {
        if (!read_.contains(key))
            report(key, "unknown key");
    }
}

}  // namespace lk::game

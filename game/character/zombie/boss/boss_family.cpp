/*
 * Turns the family's number map into one optional list of zombie kinds per phase. A first pass
 * reports unknown keys without stopping; a second reads the four known keys independently, so an
 * error in one phase leaves the others usable.
 */
#include "game/character/zombie/boss/boss_family.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/core/character_registry.h"

namespace lk::game {

namespace {

constexpr std::array<std::string_view, BossFamily::kPhases> kKeys = {
    "phase1_zombie_types", "phase2_zombie_types", "phase3_zombie_types", "phase4_zombie_types"};
constexpr std::string_view kWhere = "zombie kind 30: families: boss: ";

// The key sits between the fixed prefix and the message, as in "zombie kind 30: families: boss:
// phase2_zombie_types: unknown key".
void report(std::string_view key, std::string_view message) {
    print_error(std::string(kWhere) + std::string(key) + ": " + std::string(message));
}

}  // namespace

BossFamily BossFamily::read(const VariantMap& numbers) {
    BossFamily family;
    for (const auto& [key, value] : numbers) {
        if (std::ranges::find(kKeys, std::string_view(key)) == kKeys.end())
            report(key, "unknown key");
    }
    for (size_t phase = 0; phase < kPhases; ++phase) {
        const auto found = numbers.find(std::string(kKeys[phase]));
        if (found == numbers.end())
            continue;
        const VariantList* list = found->second.get_list();
        if (!list || list->size() > kMaxKindsPerPhase) {
            report(kKeys[phase], "expected a list of at most 16 zombie kinds");
            continue;
        }
        // Kinds are collected aside and stored only when the whole list is good: one bad number in
        // a list of five discards all five, never leaving a partial list. An empty list is good
        // and is stored as such, which differs from a missing key, where the optional stays unset.
        std::vector<ZombieType> kinds;
        bool good = true;
        for (const Variant& number : *list) {
            const std::optional<ZombieType> kind =
                number.is_number()
                    ? CharacterRegistry::zombie_type_from_number(number.to_int(), "zombies.json")
                    : std::nullopt;
            // The boss itself is refused, so no phase list can summon another boss.
            if (!kind || *kind == ZombieType::Z026Zombieboss) {
                report(kKeys[phase], "expected zombie kinds other than the boss");
                good = false;
                break;
            }
            kinds.push_back(*kind);
        }
        if (good)
            family.phase_zombie_types[phase] = std::move(kinds);
    }
    return family;
}

}  // namespace lk::game

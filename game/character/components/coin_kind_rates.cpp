/*
 * Checks the three coin chances and turns them into a list for events. check swaps a bad set for
 * the defaults, so it belongs before to_list.
 */
#include "game/character/components/coin_kind_rates.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace lk::game {

VariantList CoinKindRates::to_list() const {
    VariantList list;
    list.reserve(rates_.size());
    for (double r : rates_)
        list.emplace_back(r);
    return list;
}

bool CoinKindRates::is_valid(const std::vector<double>& rates) {
    if (rates.size() != 3)
        return false;
    double sum = 0.0;
    for (double r : rates) {
        if (!std::isfinite(r) || r < 0.0)
            return false;
        sum += r;
    }
    // Rounding can keep decimal fractions from adding up to exactly 1; 0.5, 0.4 and 0.2 miss by
    // 0.1 and fail.
    return std::abs(sum - 1.0) <= kSumTolerance;
}

bool CoinKindRates::check(std::string_view owner) {
    if (is_valid(rates_))
        return true;
    std::string listed;
    for (double r : rates_)
        listed += (listed.empty() ? "" : ", ") + std::to_string(r);
    // The message spells out the numbers of defaults(), so change both together.
    print_error(std::string(owner) + ": the silver, gold and diamond coin chances [" + listed +
                "] must be three non-negative numbers adding up to 1; using 0.5, 0.4, 0.1");
    rates_ = defaults();
    return false;
}

}  // namespace lk::game

#pragma once
// CoinKindRates: the chances of a silver, a gold and a diamond coin that coin producers and loot hand
// to the drop manager with each "create_coin". They are a setting of the scene, so a damaged list (not
// three entries, a negative or non-number entry, or a sum other than 1) is reported once when the
// component starts and replaced by the defaults, rather than skewing every later draw.
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

namespace lk::game {

class CoinKindRates {
  public:
    static constexpr double kSumTolerance = 1e-6;
    static std::vector<double> defaults() { return {0.5, 0.4, 0.1}; }

    CoinKindRates() = default;
    explicit CoinKindRates(std::vector<double> rates) : rates_(std::move(rates)) {}

    const std::vector<double>& rates() const { return rates_; }
    // The list as it is published: a list of reals.
    VariantList to_list() const;

    static bool is_valid(const std::vector<double>& rates);
    // Keeps valid rates; otherwise reports them, naming `owner`, and falls back to the defaults.
    // Returns whether they were valid.
    bool check(std::string_view owner);

  private:
    std::vector<double> rates_ = defaults();
};

}  // namespace lk::game

#pragma once
// DIM_Coin: the drop manager's helper for coins. On "create_coin" (the chances of a silver, a gold and a
// diamond coin, a global position and, optionally, the hop's offset) it shows the money counter, draws
// the kind, puts the coin at the position in the battle's container named by all_drop_coin_parent, aims
// it at the counter and sends it hopping (by a fresh random offset of -50..50, 80..90 when none is
// given). Chances that do not add up to 1 are scaled to do so, with a warning; chances that cannot be
// (not three, a negative one, all 0) are replaced by [0.5, 0.5, 0], with a warning. Without a money
// counter nothing is made and "生成金币但没有coin_value_label" is reported. Draws come from the
// RandomSource given at construction. A screen other than a battle (the garden) gives its own counter
// and coin container (use_screen).
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "game/battle_seams/coin_counter.h"
#include "game/core/random_source.h"

namespace lk::game {

class Coin;

class DIM_Coin : public Node {
  public:
    static constexpr double kSumTolerance = 0.001;
    static std::vector<double> default_rates() { return {0.5, 0.5, 0.0}; }

    explicit DIM_Coin(RandomSource& random = RandomSource::global()) : Node("DIM_Coin"), random_(&random) {}

    // A setting: the battle's container for coins, by its path from the battle root.
    std::string all_drop_coin_parent = "Drops";

    // The chances as the coin is drawn by: three that sum to 1.
    static std::vector<double> usable_rates(const VariantList& probability);
    // Outside a battle (the garden) the screen gives its own counter and the node the coins lie in.
    template <class Counter>
    requires std::derived_from<Counter, Node> && std::derived_from<Counter, CoinCounter>
    void use_screen(Counter& counter, Node& container) {
        screen_counter_node_ = &counter;
        screen_counter_ = &counter;
        screen_container_ = &container;
    }
    // The container the coins lie in, or null outside a battle and a screen that gave one.
    Node* coin_container() const;

    void _ready() override;
    // The new coin; null (reported) when there is no money counter, container or coin scene.
    Coin* create_coin(const VariantList& probability, Vector2 global_pos,
                      std::optional<Vector2> target_position = std::nullopt);

  private:
    CoinCounter* counter() const;

    RandomSource* random_;
    // The screen's counter, used while its node lives.
    WeakRef<Node> screen_counter_node_;
    CoinCounter* screen_counter_ = nullptr;
    WeakRef<Node> screen_container_;
};

}  // namespace lk::game

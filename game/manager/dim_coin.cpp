/*
 * Turns a coin request into one hopping coin, drawn by weighted chance. The counter and the
 * container are both looked up before anything is drawn or made, so a request that fails there
 * uses up no random numbers. For both nodes a screen's own choice goes before the running
 * battle's, and since they are held weakly, the lookup falls back to the battle once they are
 * gone.
 */
#include "game/manager/dim_coin.h"

#include <cmath>
#include <memory>
#include <numeric>

#include "engine/core/log.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/coin_counter.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/coin.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

namespace {

MainGameManager* battle() {
    const Global* global = Global::singleton();
    return global ? global->main_game_as<MainGameManager>() : nullptr;
}

std::string rates_text(const VariantList& rates) {
    std::string text = "[";
    for (size_t i = 0; i < rates.size(); ++i)
        text += (i ? ", " : "") + rates[i].to_string();
    return text + "]";
}

}  // namespace

std::vector<double> DIM_Coin::usable_rates(const VariantList& probability) {
    std::vector<double> rates;
    // Reading stops at the first entry that is not a number, which leaves rates shorter than the
    // list, so the size test below rejects the whole list.
    for (const Variant& rate : probability) {
        const double* real = rate.get_real();
        const int64_t* whole = rate.get_int();
        if (!real && !whole)
            break;
        rates.push_back(real ? *real : double(*whole));
    }
    const double sum = std::accumulate(rates.begin(), rates.end(), 0.0);
    // Both sizes are compared because three numbers followed by a non-number would still give
    // three rates. The finite test turns away NaN and infinite chances, and the positive sum keeps
    // the division below valid.
    const bool usable = rates.size() == 3 && probability.size() == 3 && std::isfinite(sum) && sum > 0.0 &&
                        std::ranges::all_of(rates, [](double r) { return r >= 0.0; });
    if (!usable) {
        print_warning("概率和不为1: coin chances " + rates_text(probability) +
                      " cannot be used; a silver or a gold coin is drawn instead");
        return default_rates();
    }
    // Chances of [2, 1, 1] sum to 4 and become [0.5, 0.25, 0.25]; a sum of 0.9995 lies within the
    // tolerance and is left as it is.
    if (std::abs(sum - 1.0) > kSumTolerance) {
        print_warning("概率和不为1: coin chances " + rates_text(probability) + " are scaled to add up to 1");
        for (double& rate : rates)
            rate /= sum;
    }
    return rates;
}

CoinCounter* DIM_Coin::counter() const {
    // The plain interface pointer cannot tell whether its object still exists, so the weak
    // reference to the same object is tested first.
    if (screen_counter_node_)
        return screen_counter_;
    MainGameManager* running = battle();
    return running ? dynamic_cast<CoinCounter*>(running->get_node(battle_nodes::kCoinBankLabel)) : nullptr;
}

Node* DIM_Coin::coin_container() const {
    if (Node* own = screen_container_.get())
        return own;
    MainGameManager* running = battle();
    return running ? running->get_node(all_drop_coin_parent) : nullptr;
}

void DIM_Coin::_ready() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kCreateCoin, this, "create_coin",
                       [this](VariantList rates, Vector2 at, std::optional<Vector2> hop) {
                           create_coin(rates, at, hop);
                       });
}

Coin* DIM_Coin::create_coin(const VariantList& probability, Vector2 global_pos,
                            std::optional<Vector2> target_position) {
    CoinCounter* label = counter();
    if (!label) {
        print_error("生成金币但没有coin_value_label");
        return nullptr;
    }
    Node* container = coin_container();
    if (!container) {
        print_error("coins: the battle has no container \"" + all_drop_coin_parent + "\"");
        return nullptr;
    }
    label->update_label();
    const std::vector<double> rates = usable_rates(probability);
    // The argument of value_or is evaluated even when a hop is given, so two random numbers are
    // drawn either way and the kind draw below keeps its place in the sequence.
    const Vector2 hop = target_position.value_or(
        Vector2{random_->randf_range(-50.0, 50.0), random_->randf_range(80.0, 90.0)});
    const double r = random_->randf();
    // The rates act as cumulative bounds: with [0.6, 0.3, 0.1], a draw of 0.5 is silver, 0.7 is
    // gold and 0.95 is diamond. The third rate is never compared; diamond takes whatever is left.
    const PackedScene& kind = r < rates[0]              ? SceneRegistry::COIN_SILVER
                              : r < rates[0] + rates[1] ? SceneRegistry::COIN_GOLD
                                                        : SceneRegistry::COIN_DIAMOND;
    std::unique_ptr<Node> node = kind.instantiate();
    auto* coin = dynamic_cast<Coin*>(node.get());
    if (!coin)
        return nullptr;
    // The container takes ownership here; coin stays usable as a plain pointer. The coin gets its
    // parent before its global position, and its target before it is launched.
    container->add_child(std::move(node));
    coin->setup(label->coin_target_for(*coin));
    coin->set_global_position(global_pos);
    coin->launch(hop);
    return coin;
}

}  // namespace lk::game

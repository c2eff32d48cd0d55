#pragma once
// DropItemComponent: the loot of a dying zombie (or, when the player sends zombies, of a brain). It only
// rolls and publishes; the drop manager makes the pickups:
//  - drop_coin: while the component's global x lies in can_drop_x_range (bounds included), a coin with
//    chance drop_coin_rate: "create_coin" with the coin-kind chances, the position correct_y above the
//    component (kept inside the visible game area) and a landing offset of -50..50 by
//    target_move_y_range;
//  - drop_garden_plant: anywhere, a present with chance drop_garden_plant_rate: "create_garden_plant"
//    with the position 50 px above the component, kept inside the game area.
// Every draw goes through RandomSource. It keeps the base's start step (a scene may start it disabled);
// the coin-kind chances are checked there (CoinKindRates). The zombie connects its hit-point death to
// both rolls.
#include "engine/core/math.h"
#include "game/character/components/coin_kind_rates.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class DropItemComponent : public ComponentNormBase {
  public:
    static constexpr double kCoinOffsetX = 50.0;
    static constexpr double kPresentCorrectY = 50.0;

    DropItemComponent() : ComponentNormBase("DropItemComponent") {}

    // Settings of the zombie's scene.
    Vector2 can_drop_x_range{0.0, 900.0};
    double drop_coin_rate = 0.3;
    CoinKindRates drop_coin_silver_glod_diamond_rate;
    double drop_garden_plant_rate = 0.004;
    double correct_y = 100.0;
    Vector2 target_move_y_range{80.0, 90.0};

    void drop_coin();
    void drop_garden_plant();

    void _ready() override;

  private:
    // x and y clamped to the visible game area.
    static Vector2 inside_game_area(double x, double y);
};

}  // namespace lk::game

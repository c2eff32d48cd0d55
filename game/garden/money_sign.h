#pragma once
// MoneySign: offers a plant to the shopkeeper. A click on a plant takes it from its cell; the shopkeeper
// rises on a layer of his own holding it and offers a price by its stage (price_from_stage), with the
// agree and disagree choice. Agreeing adds the price to the profile's coins; refusing puts the plant back
// in its cell as it was. Either way he leaves, and the sale ends.
#include <array>

#include "engine/render/canvas_layer.h"
#include "game/crazy_ulbo/crazy_ulbo.h"
#include "game/garden/item_plant_cell_base.h"
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_resource.h"

namespace lk::game {

class MoneySign : public ItemPlantCellBase {
  public:
    static constexpr std::array<int64_t, 5> price_from_stage = {1500, 3000, 5000, 8000, 8000};
    static constexpr Vector2 kHandCellOffset{-40.0, -60.0};
    static constexpr int kUlboLayer = 30;

    MoneySign();

    CrazyUlboDialogResource ulbo_dialog;
    VariantMap choosed_plant_data;
    int64_t curr_plant_price = 0;
    WeakRef<PlantCellGarden> sell_plant_cell;
    WeakRef<PlantCellGarden> plant_cell_give_ulbo;
    // The shopkeeper of the sale in progress, or null.
    CrazyUlbo* crazy_ulbo() const { return crazy_ulbo_.get(); }

    void use_it() override;
    void sell_agree();
    void sell_disagree();

    // A plant was sold: the coins changed with the page.
    Signal<> signal_sold;

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<MoneySign>(); }

  private:
    void sale_over();

    WeakRef<CrazyUlbo> crazy_ulbo_;
    WeakRef<CanvasLayer> ulbo_layer_;
};

}  // namespace lk::game

#pragma once
// WateringCan: the need tool that waters every cell under its spout's reach at once. Each cell it meets
// lights up and is listed; a click uses the can whenever the list is not empty, plants or not. Its copy
// stands at the one covered cell (plus correct_position), or at the click when it covers several.
#include <vector>

#include "engine/render/sprite_2d.h"
#include "game/garden/item_plant_need_base.h"

namespace lk::game {

class WateringCan : public ItemPlantNeedBase {
  public:
    static constexpr Vector2 kReach{110.0, 40.0};

    WateringCan();

    std::vector<WeakRef<PlantCellGarden>> curr_plant_cells;
    Sprite2D& reticle() const { return *reticle_; }

    bool judge_is_curr_plant_cell() const override { return !curr_plant_cells.empty(); }

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<WateringCan>(); }
    void cell_entered(PlantCellGarden& cell) override;
    void cell_exited(PlantCellGarden& cell) override;
    std::vector<WeakRef<PlantCellGarden>> work_cells() const override { return curr_plant_cells; }
    Vector2 work_position() const override;
    void prepare_copy(ItemPlantNeedBase& copy) const override;

  private:
    Sprite2D* reticle_;
};

}  // namespace lk::game

#pragma once
// ItemPlantCellBase: a tool that works on the garden cell under it. A cell its area meets becomes
// curr_plant_cell and lights up; leaving restores the cell's colour and clears curr_plant_cell. A click
// may use the tool when a cell with a plant is under it. The glove and the wheelbarrow change what a
// met cell means while they carry a plant.
#include "engine/core/object.h"
#include "game/garden/item_base.h"
#include "game/garden/plant_cell_garden.h"

namespace lk::game {

class ItemPlantCellBase : public ItemBase {
  public:
    ItemPlantCellBase(std::string name, std::string_view picture, Vector2 area_size);

    WeakRef<PlantCellGarden> curr_plant_cell;

    bool judge_is_curr_plant_cell() const override;

  protected:
    virtual void cell_entered(PlantCellGarden& cell);
    virtual void cell_exited(PlantCellGarden& cell);
};

}  // namespace lk::game

#pragma once
// GardenBgPage: one page of the garden: its picture and its cells, the children of
// "GardenPlantCellAll" in cell order (the cell numbers of the garden data). make builds the page of a
// kind: a greenhouse of three shelves of eight pots, a mushroom garden of eight beds and an aquarium of
// eight places on its sand. On an aquarium page the cells show where plants can stand while the glove
// or the wheelbarrow is in hand. Game thread, in the garden screen.
#include <memory>
#include <vector>

#include "engine/ui/texture_rect.h"
#include "game/garden/plant_cell_garden.h"

namespace lk::game {

class GardenGlove;
class WheelBarrow;

class GardenBgPage : public Control {
  public:
    explicit GardenBgPage(E_GardenBgType kind);
    static std::unique_ptr<GardenBgPage> make(E_GardenBgType kind);

    const E_GardenBgType garden_bg_type;
    int64_t curr_bg_page = 0;
    const std::vector<PlantCellGarden*>& all_plant_cells() const { return all_plant_cells_; }

    // Fills the cells from the page's record; returns the cells left empty, in cell order.
    std::vector<PlantCellGarden*> init_curr_gb_page(const VariantMap& page_data, int64_t page);
    // An aquarium's cells follow the glove's and the wheelbarrow's activation.
    void connect_tools(GardenGlove& glove, WheelBarrow& wheel_barrow);
    // The page's record: one entry per cell (PlantCellGarden::saved_record).
    VariantMap page_data() const;

  private:
    std::vector<PlantCellGarden*> all_plant_cells_;
};

}  // namespace lk::game

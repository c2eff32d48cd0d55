#pragma once
// PlantCellGardenAquarium: an aquarium cell. While the glove or the wheelbarrow is in hand it shows a
// mark ("Plantshadow") where a plant can stand.
#include "engine/render/sprite_2d.h"
#include "game/garden/plant_cell_garden.h"

namespace lk::game {

class PlantCellGardenAquarium : public PlantCellGarden {
  public:
    PlantCellGardenAquarium();

    Sprite2D& plant_shadow() const { return *plant_shadow_; }
    void wheel_barrow_activate() { plant_shadow_->set_visible(true); }
    void wheel_barrow_deactivate() { plant_shadow_->set_visible(false); }

  private:
    Sprite2D* plant_shadow_;
};

}  // namespace lk::game

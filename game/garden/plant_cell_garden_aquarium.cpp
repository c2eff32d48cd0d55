/*
 * Gives the cell a mark at the plant's ground point, hidden until the barrow methods switch it on.
 */
#include "game/garden/plant_cell_garden_aquarium.h"

namespace lk::game {

PlantCellGardenAquarium::PlantCellGardenAquarium() {
    plant_shadow_ = make_child<Sprite2D>("Plantshadow");
    plant_shadow_->set_texture("assets/image/garden/Plantshadow.svg");
    plant_shadow_->set_position(kGround);
    plant_shadow_->set_visible(false);
    // As the first child it is drawn beneath the containers and their plants.
    move_child(plant_shadow_, 0);
}

}  // namespace lk::game

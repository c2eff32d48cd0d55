/*
 * Tracks the cells under the can as weak references, added on entry and removed on exit. The same
 * list decides whether a click counts, which cells are worked on and where the copy stands.
 */
#include "game/garden/watering_can.h"

#include <algorithm>

namespace lk::game {

WateringCan::WateringCan()
    : ItemPlantNeedBase("WateringCan", "assets/image/garden/tool_watering_can.svg", kReach,
                        E_NeedItem::WateringCan, "watering", {-20.0, -50.0}) {
    reticle_ = make_child<Sprite2D>("ZenGoldToolReticleResult");
    reticle_->set_texture("assets/image/garden/ZenGoldToolReticleResult.svg");
    reticle_->set_position({0.0, 34.0});
}

void WateringCan::cell_entered(PlantCellGarden& cell) {
    curr_plant_cells.emplace_back(&cell);
    cell.plant_cell_light();
}

void WateringCan::cell_exited(PlantCellGarden& cell) {
    cell.plant_cell_color_restore();
    // Also drops entries whose cell no longer exists.
    std::erase_if(curr_plant_cells,
                  [&cell](const WeakRef<PlantCellGarden>& ref) { return !ref.get() || ref.get() == &cell; });
}

Vector2 WateringCan::work_position() const {
    // A zero correct_position counts as unset, so even with one cell covered the can's own
    // position is used. The same happens if that cell is gone.
    const PlantCellGarden* only = curr_plant_cells.size() == 1 ? curr_plant_cells.front().get() : nullptr;
    if (only && correct_position != Vector2{})
        return only->get_screen_rect().center() + correct_position;
    return global_position();
}

void WateringCan::prepare_copy(ItemPlantNeedBase& copy) const {
    // The cast relies on make_copy, which returns a WateringCan.
    static_cast<WateringCan&>(copy).reticle().set_visible(false);
}

}  // namespace lk::game

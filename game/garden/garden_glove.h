#pragma once
// GardenGlove: moves a plant to another cell of the same page. A click on a plant picks it up (the
// source cell darkens and keeps its plant until it is placed; a copy follows the glove in its own
// cell); an empty cell met while carrying previews the plant, and a click there places it (the source
// cell's plant is removed). Any other click, or the right button, puts the glove back and leaves the
// plant where it was. A sprout that grows while carried is carried as what it grew into.
#include "engine/core/signal.h"
#include "game/garden/item_plant_cell_base.h"

namespace lk::game {

class GardenGlove : public ItemPlantCellBase {
  public:
    GardenGlove();

    bool is_have_plant = false;
    VariantMap choosed_plant_data;
    WeakRef<PlantCellGarden> target_plant_cell;
    PlantCellGarden& plant_cell_garden() const { return *own_cell_; }

    void activete_it(bool play_sfx = true) override;
    void deactivate_it(bool play_sfx = true) override;
    bool judge_is_curr_plant_cell() const override;
    void use_it() override;
    void update_shadow_plant_cell(const VariantMap& record);

    Signal<> signal_glove_activate;
    Signal<> signal_glove_deactivate;

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<GardenGlove>(); }
    void cell_entered(PlantCellGarden& cell) override;
    void cell_exited(PlantCellGarden& cell) override;

  private:
    void pick_up(PlantCellGarden& source);
    void place();
    void end_preview();

    PlantCellGarden* own_cell_;
};

}  // namespace lk::game

#pragma once
// WheelBarrow: carries one plant from page to page, and keeps it while the garden is closed (the
// garden saves choosed_plant_data under "WheelBarrow"). A click on a plant loads it (the cell is
// emptied and the barrow goes back to the toolbar, where its button shows the plant); taken again, it
// previews the plant in each empty cell it meets and a click there lays it down. A land plant cannot be
// taken out on an aquarium page: the barrow refuses with a notice and stays in the toolbar.
#include "engine/core/signal.h"
#include "game/garden/item_plant_cell_base.h"

namespace lk::game {

class WheelBarrow : public ItemPlantCellBase {
  public:
    static constexpr double kNoticeSeconds = 5.0;
    static constexpr std::string_view kNotice = "在这你只能种水生植物，这是在水下！";

    WheelBarrow();

    bool is_have_plant = false;
    VariantMap choosed_plant_data;
    PlantCellGarden& plant_cell_garden() const { return *own_cell_; }
    // The cell in the toolbar button's icon; null before the button is bound.
    PlantCellGarden* button_cell() const { return button_cell_.get(); }

    void bind_button(UiItemButton& button) override;
    void init_from_data(const VariantMap& record);
    void activete_it(bool play_sfx = true) override;
    void deactivate_it(bool play_sfx = true) override;
    bool judge_is_curr_plant_cell() const override;
    void use_it() override;

    Signal<> signal_wheel_barrow_activate;
    Signal<> signal_wheel_barrow_deactivate;

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<WheelBarrow>(); }
    void cell_entered(PlantCellGarden& cell) override;
    void cell_exited(PlantCellGarden& cell) override;

  private:
    void load(const VariantMap& record);
    void unload();
    bool on_aquarium_page() const;

    PlantCellGarden* own_cell_;
    WeakRef<PlantCellGarden> button_cell_;
};

}  // namespace lk::game

#pragma once
// Plant048CobCannon: the cob cannon, an upgrade over two corn pults side by side: it stands in its cell
// and the next one of its row (whose corn pult gulps away; that cell then reports the cannon as its Norm
// plant and hears its death). Aimed by the player (Plant000LauncherBase), it fires a cob that blasts the
// 3 × 3 cells about the point; its loaded cob ("CobCannon_cob") glows on and off, the loaded cannon
// pulses light and dark while the pointer is over it, and a fasting cannon reloads four times as fast.
#include "game/battle_seams/seam_ref.h"
#include "game/character/plant/plant_000_launcher_base.h"

namespace lk::game {

class Plant048CobCannon : public Plant000LauncherBase {
  public:
    static constexpr std::string_view kCob = "CobCannon_cob";
    static constexpr double kFastingSpeedUp = 4.0;

    Plant048CobCannon();

    LawnCell* plant_cell_next() const { return plant_cell_next_.get(); }

    void ready_norm() override;

  protected:
    double charge_period() const override;

  private:
    SeamRef<LawnCell> plant_cell_next_;
};

}  // namespace lk::game

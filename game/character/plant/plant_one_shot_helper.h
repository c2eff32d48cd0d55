#pragma once
// PlantOneShotHelper: the family base of the plants that act once on their cell's plants and leave (the
// coffee bean, the mint). In battle it plays its one clip (kAct), whose call of its method (or the
// clip's end, for a scene without the call) runs act_on_cell once; the plant then dies, without the
// "gulp" of a plant eaten. A scene without the clip acts at once.
#include <string>
#include <string_view>

#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class PlantOneShotHelper : public Plant000Base {
  public:
    static constexpr std::string_view kAct = "act";

    void ready_norm_signal_connect() override;
    void ready_norm() override;

  protected:
    // method: the name the clip calls.
    PlantOneShotHelper(std::string name, PlantType kind, std::string method);
    // The kind's one action on its cell.
    virtual void act_on_cell(LawnCell& cell) = 0;

  private:
    void act_once();

    bool has_acted_ = false;
};

}  // namespace lk::game

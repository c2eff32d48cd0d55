#pragma once
// Plant014ScaredyShroom: the scaredy-shroom. It sleeps by day and hides while a zombie is close: its
// "ScaredyComponent" watches fright_length around it, and while it is scared (is_scared) the components
// its fright lists (its attack) are off for the reason Scaredy. Hiding plays "hide", then holds
// "hidden"; coming out plays "unhide". Sleep switches the fright off, which ends any hiding.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class ScaredyComponent;

class Plant014ScaredyShroom : public Plant000ShooterBase {
  public:
    static constexpr std::string_view kHide = "hide";
    static constexpr std::string_view kHidden = "hidden";
    static constexpr std::string_view kUnhide = "unhide";
    static constexpr double kFrightHeight = 260.0;

    Plant014ScaredyShroom() : Plant000ShooterBase("Plant014ScaredyShroom", PlantType::P014ScaredyShroom) {
        is_sleep_in_day_ = true;
    }

    bool is_scared = false;

    ScaredyComponent* scaredy_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;

  protected:
    std::string_view held_clip() const override;

  private:
    void update_is_scared(bool value);
};

}  // namespace lk::game

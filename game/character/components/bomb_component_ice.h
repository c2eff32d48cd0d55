#pragma once
// BombComponentIce: the ice bomb. Going off starts its picture and publishes "ice_all_zombie" with
// time_ice and time_decelerate: the zombie manager freezes every zombie on the lawn for time_ice seconds
// and slows it for time_decelerate more.
#include "game/character/components/bomb_component_base.h"

namespace lk::game {

class BombComponentIce : public BombComponentBase {
  public:
    using BombComponentBase::BombComponentBase;

    double time_ice = 3.0;
    double time_decelerate = 5.0;

  protected:
    void _bomb_all_enemy() override;
};

}  // namespace lk::game

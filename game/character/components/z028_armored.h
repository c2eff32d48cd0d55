#pragma once
// Z028Armored: the hit points of the armoured zombie, whose body takes a fifth of most damage: in Norm
// and Penetration the body becomes the whole part of (body - 0.2 × rest), in Real it loses rest / 5 in
// whole numbers; poison, bowling and the hammer take their full amounts.
#include "game/character/components/hp_component_zombie.h"

namespace lk::game {

class Z028Armored : public HpComponentZombie {
  protected:
    void body_loss(int rest, AttackMode bullet_mode) override;
};

}  // namespace lk::game

#pragma once
// Plant000PultBase: the family base of the lobbing plants (cabbage pult, corn pult, melon pult, winter
// melon): shooters whose attack component is a lobber (AttackComponentBulletPultBase) that locks on the
// front zombie of its reach and throws its shell on an arc from the cup ("Muzzle0") onto it. The numbers
// are the "shooter" family of the kind's entry; the shell's are its entry in res/data/bullets.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant000PultBase : public Plant000ShooterBase {
  public:
    using Plant000ShooterBase::Plant000ShooterBase;

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game

#pragma once
// Plant035CornPult: the corn pult. It lobs a kernel, or about half the time a pat of butter that stops
// the zombie it strikes (AttackComponentBulletCorn chooses before each throw and shows the butter in the
// cup, the rig's part "CornPult_butter", until it leaves). Two corn pults side by side carry the cob
// cannon. Its numbers are its entry in res/data/characters/plants.json.
#include "game/character/plant/plant_000_pult_base.h"

namespace lk::game {

class Plant035CornPult : public Plant000PultBase {
  public:
    static constexpr std::string_view kButterPart = "CornPult_butter";

    Plant035CornPult() : Plant000PultBase("Plant035CornPult", PlantType::P035CornPult) {}

    void add_kind_components(const CharacterKindEntry& entry) override;

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game

#pragma once
// Plant050Cranberry: the cranberry pult. It lobs berries, or about a quarter of the time a poison bomb
// that splashes poison (AttackComponentBulletCanberry chooses before each throw and shows the choice in
// the cup). Unlike the other shooters its attack keeps its own pace whatever slows the plant. Its numbers
// are its entry in res/data/characters/plants.json.
#include "game/character/plant/plant_000_pult_base.h"

namespace lk::game {

class Plant050Cranberry : public Plant000PultBase {
  public:
    static constexpr std::string_view kPreviewBomb = "Cranberry_preview_bomb";
    static constexpr std::string_view kPreviewBerry = "Cranberry_shell";

    Plant050Cranberry() : Plant000PultBase("Plant050Cranberry", PlantType::P052Cranberry) {}

    void add_kind_components(const CharacterKindEntry& entry) override;

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
    bool connects_speed() const override { return false; }
};

}  // namespace lk::game

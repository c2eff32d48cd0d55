#pragma once
// Plant999Imitater: the imitater's seed, planted for an imitater card with the kind it copies
// (imitater_plant_type). Its "transform" clip calls update_imitater: the cell makes the copied kind
// one frame later in the imitater's grey look, the "ImitaterEffect" puff plays on after the seed is
// gone, and the seed dies and is freed. A scene without the clip transforms at once.
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

// The transformation's puff: activate_it moves it to the seed's parent (keeping its place), shows it
// and lets it swell and fade in kPuffSeconds, then frees it.
class ImitaterEffect : public Node2D {
  public:
    static constexpr std::string_view kPuffPicture = "assets/image/particles/imitater_puff.svg";
    static constexpr double kPuffSeconds = 0.6;

    ImitaterEffect();
    void activate_it();
};

class Plant999Imitater : public Plant000Base {
  public:
    static constexpr std::string_view kTransform = "transform";

    Plant999Imitater();

    PlantType imitater_plant_type() const { return imitater_plant_type_; }
    void set_imitater_plant_type(PlantType kind) override { imitater_plant_type_ = kind; }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void update_imitater();

  private:
    PlantType imitater_plant_type_ = PlantType::Null;
    WeakRef<ImitaterEffect> effect_;
    bool is_updated_ = false;
};

}  // namespace lk::game

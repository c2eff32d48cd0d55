#pragma once
// Plant055Grass: the grass. A straight shot of its own lane that flies into its area "Area2DGrass"
// while attack_value_grass is below kSoakCap makes it sway ("soak") and, 0.26 s later (a wait that runs
// on through pauses), if the shot still flies, is swallowed: attack_value_grass grows by twice the
// shot's damage and "LabelAttackValue" shows it. Lobbed shots and other lanes' shots pass. A left press
// on the grass (its button "Area2DMouse") rolls its soaked damage away as a grass ball (Bullet023Grass)
// down its lane, and the grass dies. Game thread.
#include "engine/physics/area_2d.h"
#include "engine/time/task.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class BulletLinear000Base;

class Plant055Grass : public Plant000Base {
  public:
    static constexpr int kStartValue = 1500;
    static constexpr int kSoakCap = 3000;
    static constexpr double kSoakSeconds = 0.26;
    static constexpr std::string_view kSoak = "soak";
    static constexpr Vector2 kAreaPosition{0.0, -40.0};
    static constexpr Vector2 kAreaSize{60.0, 80.0};
    static constexpr Vector2 kClickPosition{-40.0, -80.0};
    static constexpr Vector2 kClickSize{80.0, 80.0};

    Plant055Grass();

    int attack_value_grass = kStartValue;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;

    void _on_area_2d_grass_area_entered(Area2D* area);
    // Rolls the ball and dies.
    void launch_ball();

  private:
    Task soak(WeakRef<BulletLinear000Base> shot);
    void show_value();
};

}  // namespace lk::game

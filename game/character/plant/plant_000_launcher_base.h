#pragma once
// Plant000LauncherBase: the family base of the aimed launchers (cob cannon, banana launcher). The player
// clicks the loaded plant (its click area "Area2DMouse", a button over its body), its target mark
// (CobCannonTarget) follows the pointer, and the next left press on the lawn fires there (a right press
// cancels and leaves it loaded). attack_start keeps the point, unloads the plant and starts its charge
// timer (charge_cd; the kind may shorten it); the "shoot" clip's method key `shoot_bullet` launches the
// kind's shell from the marker "Marker2DBullet" with "coblaunch"; each end of the charge timer sets
// is_charge and plays "charge", whose key `charge_end` loads the plant again. Without those clips the
// steps run at once. Its numbers are the "launcher" family of its entry (charge_cd, click_position,
// click_size). Game thread.
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/timer.h"
#include "engine/ui/base_button.h"
#include "game/character/components/cob_cannon_target.h"
#include "game/character/plant/plant_000_base.h"
#include "game/core/bullet_registry.h"

namespace lk::game {

class Plant000LauncherBase : public Plant000Base {
  public:
    static constexpr std::string_view kShoot = "shoot";
    static constexpr std::string_view kCharge = "charge";
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kIdleEmpty = "idle_empty";

    Plant000LauncherBase(std::string name, PlantType plant_type, BulletType shell);

    // Settings of the kind's scene.
    double charge_cd = 35.0;

    // State.
    Vector2 attack_target_global_pos{};
    bool is_bullet = true;
    bool is_attack = false;
    bool is_charge = false;

    CobCannonTarget* cob_cannon_target() const;
    BaseButton* click_area() const;
    Timer* charge_timer() const { return charge_timer_.get(); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;

    void attack_start(Vector2 target_global_pos);
    void shoot_bullet();
    void charge_end();

  protected:
    // The reload time of the next shot.
    virtual double charge_period() const { return charge_cd; }
    void play_clip(std::string_view clip);

  private:
    void _on_click_area_pressed();
    void play_held_clip();

    BulletType shell_;
    WeakRef<Timer> charge_timer_;
};

}  // namespace lk::game

#pragma once
// Plant000ShooterBase: the family base of the shooter plants. Its scene adds, from the "shooter" family
// of the kind's entry (ShooterFamilyData), the "AttackComponent" (make_attack_component: the common
// AttackComponentBulletBase unless the kind makes another) with its "DetectComponent" and one ray per
// entry, and the muzzle markers: the rig's parts "Muzzle0", "Muzzle1", "Muzzle2" in that order, or one
// marker at the entry's muzzle point when the rig has none. A kind that sleeps by day lists its attack
// component for sleep.
//
// Common wiring in battle: the character's speed product reaches the attack component (its countdown
// pauses at 0 and rescales otherwise), unless the kind opts out (connects_speed). The animation goes
// back to the held pose after every clip that ends: "idle", or "sleep" while the plant sleeps where the
// kind has that clip. Game thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/character/plant/plant_000_base.h"
#include "game/character/plant/shooter_family_data.h"

namespace lk {
class AnimationPlayer;
}  // namespace lk

namespace lk::game {

class AttackComponentBulletBase;
class DetectComponent;

class Plant000ShooterBase : public Plant000Base {
  public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kSleep = "sleep";
    static constexpr int kMuzzleCount = 3;
    static constexpr std::string_view kRigZzz = "Mushroom_zzz";

    using Plant000Base::Plant000Base;

    const ShooterFamilyData& shooter_data() const { return shooter_data_; }
    AttackComponentBulletBase* bullet_attack_component() const;
    // Every enemy the attack component's detector can attack now.
    std::vector<Character000Base*> enemies_in_reach() const;
    // Each of them takes value in the mode, with drops and hit sound (the area attacks).
    static void strike_all(const std::vector<Character000Base*>& enemies, int value, AttackMode mode);

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;

  protected:
    virtual std::unique_ptr<AttackComponentBulletBase> make_attack_component() const;
    // Whether the speed product reaches the attack component.
    virtual bool connects_speed() const { return true; }
    // The pose the animation returns to.
    virtual std::string_view held_clip() const;
    void play_held_clip();
    AnimationPlayer* animation_player() const;
    // The detector's rays, built from the entry's.
    static void add_rays(DetectComponent& detector, Node& root,
                         const std::vector<ShooterFamilyData::Ray>& rays);

  private:
    ShooterFamilyData shooter_data_;
};

}  // namespace lk::game

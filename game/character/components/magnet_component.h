#pragma once
// MagnetComponent: the magnet-shroom's pull. When a zombie's real hurt box enters its reach (an overlap
// area) while it is enabled and not cooling down, and the zombie carries iron not yet pulled (its
// iron_type and its "IronNode"), it plays "magnetshroom", emits signal_attack_start, hides the iron on
// the zombie, flies a copy of it into curr_iron_container in 0.5 s and holds it there for the
// cool-down; then the zombie loses the iron (be_magnet_iron: the armour layer's hit points, or the
// item). The cool-down (AttackCdTimer, attack_cd at speed product 1) follows the owner's speed product;
// at its end signal_attack_cd_end, the copy is freed and whatever already stands in reach is looked at
// again, as it is when the component is enabled again. Game time.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/components/speed_scaled_timer.h"

namespace lk::game {

class Zombie000Base;

class MagnetComponent : public ComponentNormBase {
  public:
    static constexpr double kFlySeconds = 0.5;

    explicit MagnetComponent(std::string name = "MagnetComponent");

    double attack_cd = 18.0;
    WeakRef<Node2D> curr_iron_container;

    bool is_attack_cd() const { return is_attack_cd_; }
    Node2D* curr_iron() const { return curr_iron_.get(); }
    SpeedScaledTimer& attack_cd_timer() const { return *attack_cd_timer_; }
    // The reach: a child area looking for zombies' real hurt boxes, box `size` centred at `at`.
    Area2D& make_reach(Vector2 at, Vector2 size);

    void _ready() override;
    void enable_component(E_IsEnableFactor factor) override;
    void owner_update_speed(double speed_product) override;

    Signal<> signal_attack_start;
    Signal<> signal_attack_cd_end;

  private:
    void _on_area_entered(Area2D* area);
    void pull(Zombie000Base& zombie);
    void look_at_overlaps();
    void _on_attack_cd_timer_timeout();

    SpeedScaledTimer* attack_cd_timer_;
    WeakRef<Area2D> reach_;
    WeakRef<Node2D> curr_iron_;
    bool is_attack_cd_ = false;
};

}  // namespace lk::game

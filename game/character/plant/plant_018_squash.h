#pragma once
// Plant018Squash: the squash. The first zombie its detector counts (a zombie that must pass it first
// counts once it has) starts the leap: "SquashHmm", the hurt box off for good (nothing bites or hits it
// any more), and the target's shadow x kept. The "jump" clip then calls jump_up_start (drawn above
// the lane, an 0.3 s glide to the target's shadow or the kept x), squash_all_area_zombie (every zombie
// of its row under "Area2DSquashAttack" whose status matches is crushed, the camera shakes) and
// judge_jump_pool (on water or a lily pad a splash and the squash dies there; on land the thump), and
// the squash dies when the clip ends. Bites never wear it and crushers never flatten it (its rules).
#include <string_view>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class DetectComponent;

class Plant018Squash : public Plant000Base {
  public:
    static constexpr std::string_view kJump = "jump";
    static constexpr double kGlideSeconds = 0.3;
    static constexpr int kJumpDepth = 50;
    static constexpr double kShake = 4.5;

    Plant018Squash();

    int can_attack_zombie_status = 1;
    int squash_value = 1800;
    bool is_attack = false;
    bool is_right = true;
    double target_x = 0.0;

    DetectComponent* detect_component() const;
    Area2D* attack_area() const { return attack_area_.get(); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;

    // The animation's calls.
    void jump_up_start();
    void squash_all_area_zombie();
    void judge_jump_pool();

  private:
    void start_attack();
    bool is_on_water() const;
    double landing_x() const;

    WeakRef<Area2D> attack_area_;
    WeakRef<Character000Base> target_;
};

}  // namespace lk::game

#pragma once
// SleepComponent: puts a mushroom to sleep by day. It is itself the "zzz" picture above the plant (a
// child sprite), drawn and animated ("zzz" of its player "AnimSleep") only while the plant sleeps.
// judge_is_sleeping decides for the running scene: in a battle the level's day flag puts the plant to
// sleep and a night level wakes it; in any other scene nothing changes. start_sleep and end_sleep force
// the state and emit their signal even when it does not change; the plant base switches the components
// of sleep_influence_components off and on through them, with the reason Sleep, so another reason still
// keeps a component off when the plant wakes. Keeps the base's start step. Game thread.
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class SleepComponent : public ComponentNormBase {
  public:
    static constexpr std::string_view kZzz = "zzz";
    static constexpr std::string_view kZzzTexture = "assets/image/character/zzz.svg";

    SleepComponent();

    // Setting of the plant's scene: the components sleep switches off.
    std::vector<WeakRef<ComponentNormBase>> sleep_influence_components;

    bool is_sleeping() const { return is_sleeping_; }
    AnimationPlayer& anim_sleep() const { return *anim_sleep_; }

    void judge_is_sleeping();
    void start_sleep();
    void end_sleep();
    // The "zzz" animation's speed, absolute.
    void owner_update_speed(double speed_product) override;
    // Hides the picture and stops it without changing the state.
    void no_sleep();

    Signal<> signal_is_sleep;
    Signal<> signal_not_is_sleep;

  private:
    AnimationPlayer* anim_sleep_;
    bool is_sleeping_ = false;
};

}  // namespace lk::game

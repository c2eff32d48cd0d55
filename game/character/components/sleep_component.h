#pragma once
// SleepComponent: puts a mushroom to sleep by day. judge_is_sleeping decides for where the plant stands
// (in the garden: asleep on the greenhouse, awake on the other pages; else a day battle sleeps, a night
// battle wakes; elsewhere nothing happens), start_sleep and end_sleep force
// the state; both emit their signal even when the state does not change. The component itself is the
// "zzz" picture: shown and bobbing while asleep, hidden while awake. Which of the plant's components
// sleep switches off (sleep_influence_components) is the plant's wiring (Plant000Base). Game thread.
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class SleepComponent : public ComponentNormBase {
  public:
    static constexpr std::string_view kZzzTexture = "assets/image/character/zzz.svg";
    static constexpr double kBobSeconds = 0.8;

    SleepComponent();

    // Setting of the scene: false when the plant's own clips draw its sleep.
    bool show_picture = true;

    bool is_sleeping() const { return is_sleeping_; }
    // The plant's components that sleep switches off.
    std::vector<WeakRef<ComponentNormBase>> sleep_influence_components;

    void judge_is_sleeping();
    void start_sleep();
    void end_sleep();
    // The picture's bobbing speed (absolute, not multiplied).
    void owner_update_speed(double speed_product) override;

    Signal<> signal_is_sleep;
    Signal<> signal_not_is_sleep;

  private:
    void play_zzz();

    bool is_sleeping_ = false;
    double anim_speed_ = 1.0;
    Ref<Tween> zzz_;
};

}  // namespace lk::game

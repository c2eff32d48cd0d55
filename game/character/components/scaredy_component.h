#pragma once
// ScaredyComponent: makes a plant hide while zombies are close. Its child "DetectComponent" (reach set
// by the plant's scene) reports them: its signal_can_attack becomes signal_scaredy_start and its
// signal_not_can_attack signal_scaredy_end. The plant switches the components of
// scaredy_influence_components off and on through them, with the reason Scaredy. Disabling the
// component (for instance by sleep) switches the detector off and ends any fright at once; enabling it
// switches the detector back on once no reason holds it. Game thread.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class DetectComponent;

class ScaredyComponent : public ComponentNormBase {
  public:
    ScaredyComponent();

    // Setting of the plant's scene: the components fright switches off.
    std::vector<WeakRef<ComponentNormBase>> scaredy_influence_components;

    DetectComponent& detect_component() const { return *detect_; }

    void _ready() override;
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

    Signal<> signal_scaredy_start;
    Signal<> signal_scaredy_end;

  private:
    DetectComponent* detect_;
};

}  // namespace lk::game

#pragma once
// ScaredyComponent: the scaredy-shroom's fright. Its child "DetectComponent" watches a short reach
// around the plant: a zombie there emits signal_scaredy_start, none signal_scaredy_end. Disabling the
// component (sleep, for instance) switches its detector off for the reason Scaredy and ends the fright at
// once; enabling switches the detector back on. Which components the fright switches off
// (scaredy_influence_components) is the plant's wiring. Game thread.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class DetectComponent;

class ScaredyComponent : public ComponentNormBase {
  public:
    ScaredyComponent() : ComponentNormBase("ScaredyComponent") {}

    std::vector<WeakRef<ComponentNormBase>> scaredy_influence_components;

    DetectComponent* detect_component() const;

    void _ready() override;
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

    Signal<> signal_scaredy_start;
    Signal<> signal_scaredy_end;
};

}  // namespace lk::game

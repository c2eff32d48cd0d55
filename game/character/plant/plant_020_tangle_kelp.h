#pragma once
// Plant020Tanglekelp: the tangle kelp, a pool plant under the surface. The first zombie its detector
// reports becomes its one catch: its blink stops (Attack) and its "GrapComponent" seizes and drowns
// the zombie on its own; kSinkDelay later (a wait that runs through pauses) the kelp splashes, sinks
// kSinkDepth in kSinkSeconds and dies. Later reports change nothing.
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class DetectComponent;
class GrapComponent;

class Plant020Tanglekelp : public Plant000Base {
  public:
    static constexpr double kSinkDelay = 0.3;
    static constexpr double kSinkDepth = 10.0;
    static constexpr double kSinkSeconds = 0.5;

    Plant020Tanglekelp();

    DetectComponent* detect_component() const;
    GrapComponent* grap_component() const { return grap_.get(); }
    Character000Base* target() const { return target_.get(); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;

  private:
    void grab_first();
    Task sink();

    WeakRef<GrapComponent> grap_;
    WeakRef<Character000Base> target_;
    bool has_grabbed_ = false;
};

}  // namespace lk::game

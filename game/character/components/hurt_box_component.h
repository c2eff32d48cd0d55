#pragma once
// HurtBoxComponent: the overlap areas (its children) through which a character is found and hit: the
// detection boxes other characters' detectors look for and the real hurt box "HurtBoxReal" that
// projectiles and explosions test. Disabling the component, for any reason, makes every one of them
// undetectable; enabling it makes them detectable again once no reason disables it. The areas'
// monitorable changes take effect at the end of the frame (the engine defers them out of the physics
// step), and the next step sends every detector that touched an area its exit or entry.
#include "engine/physics/area_2d.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class HurtBoxComponent : public ComponentNormBase {
  public:
    HurtBoxComponent() : ComponentNormBase("HurtBoxComponent") {}

    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;
    // The area can be detected by others exactly when v is true.
    void update_area_monitorable(Area2D* area, bool v);

  protected:
    // Whether enabling the component may make this area detectable again.
    virtual bool is_area_usable(const Area2D* /*area*/) const { return true; }

  private:
    void update_all_areas(bool v);
};

}  // namespace lk::game

#pragma once
// GrapComponent: the tangle kelp's grab. activate_it_to_grap_zombie moves it into the zombie's body (it
// then lives and goes with the zombie) at the zombie's shadow, kUnderWaterDrop lower for a zombie under
// water, and holds the zombie (be_grap_in_pool: no bite, no clip, no walk). Its picture, the kelp's
// tendrils ("KelpGrab"), winds round the zombie in kGrabSeconds; then the zombie dies where it is, a
// splash rises, its body sinks kSinkDepth in kSinkSeconds and stays down as long again, and the zombie is
// removed without death words. Runs once; game time.
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class Zombie000Base;

class GrapComponent : public Node2D {
  public:
    static constexpr std::string_view kGrabPicture = "assets/image/particles/tangle_kelp_grab.svg";
    static constexpr double kUnderWaterDrop = 30.0;
    static constexpr double kGrabSeconds = 0.6;
    static constexpr double kSinkDepth = 100.0;
    static constexpr double kSinkSeconds = 0.5;
    static constexpr int kSplashAbove = 5;

    GrapComponent();

    bool is_grapping() const { return is_grapping_; }
    void activate_it_to_grap_zombie(Zombie000Base& zombie);

  private:
    Task drown(WeakRef<Zombie000Base> zombie);

    bool is_grapping_ = false;
};

}  // namespace lk::game

#pragma once
// BossPart: a child of the robot boss that follows the ends of the boss's clips. It takes the boss's
// controller one frame after it becomes ready, so the boss, which connects when it becomes ready
// itself, hears every end first. On any other parent (the boss's invisible stand-ins carry copies of
// its parts) it finds no boss and stays inert.
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/character/zombie/boss/boss_anim_controller.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

class BossPart : public Node {
  public:
    using Node::Node;

    Zombie026Boss* boss() const { return boss_.get(); }
    BossAnimController* controller() const { return controller_.get(); }

    void _ready() override;

  protected:
    virtual void on_clip_finished(const std::string& clip) = 0;
    // Stops listening to the clips.
    void stop_listening();

  private:
    Task connect_next_frame();

    WeakRef<Zombie026Boss> boss_;
    WeakRef<BossAnimController> controller_;
};

}  // namespace lk::game

#pragma once
// SwimBoxComponent: the child of every zombie (unique name "SwimBoxComponent") whose area "Area2DSwim",
// at the zombie's feet, notices the pool's water (an area owned by the Pool) and reports entering and
// leaving it as signal_change_is_swimming. Three kinds: the plain one only reports (and still reports
// leaving after its zombie died); SwimBoxComponentNorm, the ordinary pool zombies' one, splashes, lets
// the body sink 30 px into the water in 0.5 s before it reports swimming and rise again as it reports
// leaving, and swaps body_change_swim's sprites (shown while swimming: sprite_appear, hidden:
// sprite_disappear); a seaweed zombie of the final wave reports at once and rises out of the water.
// SwimBoxComponentBaseSnorkle enters silently and splashes only when it leaves. Neither of these two
// acts once its zombie has died. Game thread; the sinking runs on the body's tween.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "game/character/resource_body_change.h"

namespace lk {
class Area2D;
}

namespace lk::game {

class BodyCharacter;
class Zombie000Base;

class SwimBoxComponent : public Node2D {
  public:
    static constexpr const char* kAreaName = "Area2DSwim";
    static constexpr double kSplashBelowShadow = 15.0;
    // The area at the feet: it swims once its feet are over the water.
    static constexpr Vector2 kAreaPosition{0.0, -5.0};
    static constexpr Vector2 kAreaSize{10.0, 10.0};

    SwimBoxComponent() : Node2D("SwimBoxComponent") {}

    Ref<ResourceBodyChange> body_change_swim;  // may be absent
    bool owner_is_death() const { return owner_is_death_; }

    // The zombie has died.
    void _on_owner_is_death() { owner_is_death_ = true; }
    // A splash 15 px below the zombie's shadow, in the zombie's lane row at the end of the frame.
    void appear_splash();

    void _ready() override;

    Signal<bool> signal_change_is_swimming;

  protected:
    virtual void on_pool_entered() { signal_change_is_swimming.emit(true); }
    virtual void on_pool_exited() { signal_change_is_swimming.emit(false); }
    Zombie000Base* zombie() const { return zombie_.get(); }
    BodyCharacter* body() const;
    // The swimming looks on or off.
    void swap_sprites(bool swimming);

  private:
    static bool is_pool(const Area2D* area);

    WeakRef<Zombie000Base> zombie_;
    bool owner_is_death_ = false;
};

class SwimBoxComponentNorm : public SwimBoxComponent {
  public:
    static constexpr double kSinkDepth = 30.0;
    static constexpr double kSinkSeconds = 0.5;

  protected:
    void on_pool_entered() override;
    void on_pool_exited() override;

  private:
    // The water line cuts the body while it swims.
    Task sink_then_report();
    Task rise_from_pool();
    Task rise_out();
};

class SwimBoxComponentBaseSnorkle : public SwimBoxComponent {
  protected:
    void on_pool_exited() override;
};

}  // namespace lk::game

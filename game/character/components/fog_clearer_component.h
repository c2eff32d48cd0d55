#pragma once
// FogClearerComponent: clears the battle's fog around its plant. At start, when a battle runs and has a
// fog (the battle's node "Fog"), it registers its child overlap area "Area2D" with the fog's
// add_fog_clearer; when the plant leaves the scene it unregisters it with del_fog_clearer, if the fog is
// still there. The fog is reached by those method names, so the fog's code can come and go without this
// component knowing its type. Enabling and disabling change nothing. Game thread.
#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class FogClearerComponent : public ComponentNormBase {
  public:
    static constexpr std::string_view kFogName = "Fog";

    FogClearerComponent();

    Area2D& area() const { return *area_; }
    // The fog the area is registered with, or null.
    Node* fog() const { return fog_.get(); }

    void _ready() override;
    void _exit_tree() override;

  private:
    Area2D* area_;
    WeakRef<Node> fog_;
};

}  // namespace lk::game

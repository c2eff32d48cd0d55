#pragma once
// Plant024TallNut: the tall-nut, a wall in stages that also stops jumps: a zombie of its lane whose box
// enters the tall-nut's "Area2DStopJump" while it may be stopped (is_trigger_tall_nut_stop_jump, set for
// the length of a vault or leap) is told jump_be_stop and lands in front of it. Zombies of other lanes
// pass over nothing. A ladder zombie may lean its ladder on it.
#include "engine/physics/area_2d.h"
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant024TallNut : public PlantWallBase {
  public:
    Plant024TallNut() : PlantWallBase("Plant024TallNut", PlantType::P024TallNut) { is_can_ladder_ = true; }

    Area2D* stop_jump_area() const { return get_node_as<Area2D>("Area2DStopJump"); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void _on_area_2d_stop_jump_area_entered(Area2D* area);
};

}  // namespace lk::game

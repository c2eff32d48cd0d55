#pragma once
// LawnPlant: what the lawn asks of a plant. The plant base implements it beside its round-save interface;
// the lawn cell builds plants from their kind's scene, finds this interface on the scene's root and
// talks to the plant through it. Only the blows that reach plants through their cell (smashes,
// flattening) take the plant as the character it also is.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"
#include "game/resources/save_game/plant_round_save.h"

namespace lk::game {

class LawnCell;

class LawnPlant : public PlantRoundSave {
  public:
    // The plant as a node of the scene (its scene's root).
    virtual Node& plant_node() = 0;
    virtual PlantType plant_type() const = 0;
    // The cell the plant was planted in (a cob cannon also covers the next one).
    virtual LawnCell* plant_cell() const = 0;

    // The creation of a battle plant (start kind IsNorm), before it enters the tree: the plant keeps the
    // cell, takes its row_col and its row as its lane; a ground-level plant changes the cell's terrain.
    virtual void init_plant(LawnCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) = 0;
    // The imitater seed only: the kind it turns into.
    virtual void set_imitater_plant_type(PlantType plant_type) = 0;

    virtual bool is_sleeping() const = 0;
    virtual bool is_sleep_in_day() const = 0;
    virtual void set_is_sleep_in_day(bool value) = 0;
    virtual bool has_fasted() const = 0;

    // Removed at once, without a death animation; the death signal is emitted within the call.
    virtual void character_death_disappear() = 0;
    // Taken by a bungee zombie: a copy of the plant's body stays in its cell at the body's place and is
    // returned for the zombie to carry off (null for a plant without a body); the plant disappears.
    virtual Node2D* be_bungi() = 0;
    // Emitted once when the plant dies.
    virtual Signal<>& signal_character_death() = 0;
    // Emitted when a ladder is put on the plant's cell or lost there.
    virtual Signal<>& signal_ladder_update() = 0;
    // Setting of the kind: a ladder may lean on it.
    virtual bool is_can_ladder() const = 0;

    // The shovel's highlight, and the shovel digging the plant up (it dies without its death words and is
    // freed at the end of the frame).
    virtual void be_shovel_look() = 0;
    virtual void be_shovel_look_end() = 0;
    virtual void be_shovel_kill() = 0;
    // The pulse of a plant that the held upgrade card could replace.
    virtual void preplant_purple_body_light_and_dark() = 0;
    virtual void preplant_purple_body_light_and_dark_end() = 0;

    // Where planting effects go.
    virtual Node& body_node() = 0;
    // Ground-level plants only: the node that carries the cell's Norm and Shell containers (null for
    // other plants) and the offset by which they are raised.
    virtual Node* down_plant_container() = 0;
    virtual Vector2 plant_up_position() const = 0;

  protected:
    ~LawnPlant() override = default;
};

}  // namespace lk::game

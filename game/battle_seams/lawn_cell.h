#pragma once
// LawnCell: what characters ask of the cell a plant stands in, reached through the plant (LawnPlant's
// plant_cell). PlantCell implements it; the character components know only this, not the lawn cell.
#include "engine/core/rect2.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class Character000Base;
class LawnPlant;

class LawnCell {
  public:
    // The live plant of a slot, or null.
    virtual LawnPlant* plant_in(PlacePlantInCell slot) const = 0;
    // The plant a ladder goes on: the Shell plant, else a Norm plant of a kind that takes ladders.
    virtual LawnPlant* get_plant_ladder() const = 0;
    // A ladder leans on the cell (its state).
    virtual bool laddering() const = 0;
    // A ladder's scene stands on the cell.
    virtual bool has_ladder() const = 0;
    // A ladder zombie leans its ladder on the cell's plant; a blast ends the cell's ladder.
    virtual void be_ladder() = 0;
    virtual void ladder_death() = 0;
    // The number of live plants in the cell.
    virtual int get_curr_plant_num() const = 0;
    // The cell's area on the lawn, in global coordinates.
    virtual Rect2 global_cell_rect() const = 0;
    // Sun producers may produce here.
    virtual bool produces_sun() const = 0;
    // A plantern's light: the cell's vase, if one stands there, shows its content until the plant dies.
    virtual void add_plant_can_look_pot(LawnPlant& plant) = 0;
    // The cell d_row rows lower and d_column columns further from the house, or null off the lawn.
    virtual LawnCell* neighbour_cell(int d_row, int d_column) const = 0;

    // The smashes of a gargantuar and an army gargantuar, and the crater of the latter (seconds).
    virtual void be_gargantuar_attack(Character000Base* zombie = nullptr) = 0;
    virtual void be_army_gargantuar_attack(Character000Base* zombie) = 0;
    virtual void create_crater(int time) = 0;
    // A passion fruit's splash leaves its poison on the ground.
    virtual void create_passion_ground() = 0;

  protected:
    ~LawnCell() = default;
};

}  // namespace lk::game

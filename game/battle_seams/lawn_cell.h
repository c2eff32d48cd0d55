#pragma once
// LawnCell: what characters ask of the cell a plant stands in, reached through the plant (LawnPlant's
// plant_cell), and of the cell a dropping zombie comes down onto. PlantCell implements it; the plant and
// zombie kinds and their components know only this, not the lawn cell.
#include <array>

#include "engine/core/rect2.h"
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class Character000Base;
class LawnPlant;
class LawnTombstone;

class LawnCell {
  public:
    enum class PlantCellType { Grass = 0, Pool = 1, Roof = 2 };

    // Terrain bits of curr_condition and of a planting-condition record's mask.
    static constexpr int kTerrainNone = 1;
    static constexpr int kTerrainGrass = 2;
    static constexpr int kTerrainFlowerPot = 4;
    static constexpr int kTerrainWater = 8;
    static constexpr int kTerrainLilyPad = 16;
    static constexpr int kTerrainRoof = 32;
    // How long a crater lasts (seconds of game time).
    static constexpr int kCraterTime = 180;

    // The cell as a node of the lawn, where what is left on the cell goes.
    virtual Node2D& cell_node() = 0;
    // (row, column), column 0 at the house.
    virtual std::array<int, 2> cell_row_col() const = 0;
    virtual PlantCellType plant_cell_type() const = 0;
    // The terrain bits the cell offers now.
    virtual int curr_condition() const = 0;
    // The terrain change of a ground-level plant arriving or leaving.
    virtual void down_plant_change_condition(bool is_water) = 0;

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
    virtual void set_can_produce_sun(bool value) = 0;
    // A plantern's light: the cell's vase, if one stands there, shows its content until the plant dies.
    virtual void add_plant_can_look_pot(LawnPlant& plant) = 0;
    // The cell d_row rows lower and d_column columns further from the house, or null off the lawn.
    virtual LawnCell* neighbour_cell(int d_row, int d_column) const = 0;

    // The cob cannon records itself in its neighbour's Norm slot; the cell's bookkeeping when a plant of
    // it dies.
    virtual void set_plant_in_cell(PlacePlantInCell slot, LawnPlant& plant) = 0;
    virtual void one_plant_free(LawnPlant& plant) = 0;
    // One frame later, the imitated kind grows with the imitater's look.
    virtual void imitater_create_plant(PlantType plant_type, bool is_plant_start_effect = true) = 0;
    // A bungee zombie steals the cell's first live plant: the copy of its body left in the cell, or null.
    virtual Node2D* be_bungi() = 0;
    // The tombstone standing on the cell, or null.
    virtual LawnTombstone* lawn_tombstone() const = 0;

    // The smashes of a gargantuar and an army gargantuar, and the crater of the latter (seconds).
    virtual void be_gargantuar_attack(Character000Base* zombie = nullptr) = 0;
    virtual void be_army_gargantuar_attack(Character000Base* zombie) = 0;
    virtual void create_crater(int time = kCraterTime) = 0;
    // A passion fruit's splash leaves its poison on the ground.
    virtual void create_passion_ground() = 0;

  protected:
    ~LawnCell() = default;
};

}  // namespace lk::game

#pragma once
// PlantCell: one cell of the battle's lawn. It holds up to four plants at once, one per slot (Norm, Shell,
// Down, Float; the imitater seed is drawn in its own container but recorded under the slot of the kind
// it becomes), knows its terrain as flag bits that the planting conditions test, and keeps the blocking
// states that forbid ordinary planting or zombie cards. It is the one place where a plant is created on
// the lawn; create_plant tests no planting condition (the hand asks PlantConditionRules first).
//
// A slot is empty when it names no plant or one that no longer exists; the cell never clears an entry.
// The cell's clickable area ("Button", a PlantCellButton as large as the cell) feeds its pointer
// notices (_on_mouse_entered, _on_mouse_exited, _on_pressed, set_mouse_local_position) from the GUI, so
// the cell hears the mouse wherever the camera stands; its overlap area ("Area2D") reports the zombies'
// real hurt boxes on the cell. Waits run on the game clock of the tree (frames).
//
// What happens to the cell's plants from outside (smashes, flattening, craters) reaches them as
// characters: a plant whose node is no Character000Base cannot take a blow, so it is reported and removed
// without its death. A crater flips the terrain to the carried state (a pool cell as under a lily pad, a
// roof cell as under a flower pot) and gives the natural terrain back when it ends; a second crater on a
// cratered cell restarts the one lying there.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/core/character_kinds.h"
#include "game/resources/save_game/resource_save_game_plant_cell.h"

namespace lk::game {

class Character000Base;
class PlantCell;
class PlantCellButton;
class IceRoad;
class TombStone;

// The lawn grid: grid[r][c] is the cell of row r (0 at the top) and column c (0 at the house).
using PlantCellGrid = std::vector<std::vector<PlantCell*>>;

class PlantCell : public Node2D, public LawnCell {
  public:
    enum class E_SpecialStatePlant {
        IsTombstone = 0,
        IsCrater = 1,
        IsIceRoad = 2,
        IsPot = 3,
        IsNoPlantBowling = 4
    };
    enum class E_SpecialStateZombie { IsNoPlantBowling = 0 };

    static constexpr Vector2 kDefaultSize{80.0, 100.0};

    explicit PlantCell(PlantCellType plant_cell_type = PlantCellType::Grass, Vector2 size = kDefaultSize);

    // Settings.
    PlantCellType plant_cell_type() const override { return plant_cell_type_; }
    Vector2 size() const { return size_; }
    bool can_produce_sun = true;

    // (row, column), written by the grid before anything is planted.
    std::array<int, 2> row_col{0, 0};
    std::array<int, 2> cell_row_col() const override { return row_col; }
    Node2D& cell_node() override { return *this; }
    // The lawn grid the cell lies in, given by the grid's builder; it outlives the cell's plants.
    void set_plant_cell_grid(const PlantCellGrid* grid) { grid_ = grid; }
    // The cell d_row rows lower and d_column columns further from the house, or null off the lawn (or
    // before the cell knows its grid).
    PlantCell* neighbour_cell(int d_row, int d_column) const override;

    int ori_condition() const { return ori_condition_; }
    int curr_condition() const override { return curr_condition_; }
    bool is_crater = false;
    bool is_laddering = false;
    double slope_rise = 0.0;  // how far the roof lifts the cell above its lane's flat line (px, up < 0)

    bool can_common_plant() const { return can_common_plant_; }
    bool can_common_zombie() const { return can_common_zombie_; }

    // What else stands on the cell (tombstone, ladder, crater); none when absent or freed.
    WeakRef<Node> tombstone;
    WeakRef<Node> ladder;
    WeakRef<Node> crater;
    // The vase standing on the cell, if any.
    WeakRef<Node> pot;
    void add_plant_can_look_pot(LawnPlant& plant) override;

    // The live plant of a slot, or null.
    LawnPlant* plant_in(PlacePlantInCell slot) const override;
    Node2D* plant_container_node(PlacePlantInCell slot) const;

    Signal<PlantCell*> click_cell;
    Signal<PlantCell*> cell_mouse_enter;
    Signal<PlantCell*> cell_mouse_exit;
    Signal<PlantCell*, PlantType> signal_plant_create;
    Signal<PlantCell*, PlantType> signal_plant_free;
    // A tombstone rose on the cell; a tombstone of the cell is going (its state lifts a frame later).
    Signal<PlantCell*, TombStone*> signal_cell_create_tombstone;
    Signal<PlantCell*, TombStone*> signal_cell_delete_tombstone;

    // Creates a plant of the kind in the cell (no planting condition is tested): an upgrade replaces the
    // plant in its base slot; an ordinary kind is refused on an occupied slot with a console line.
    LawnPlant* create_plant(PlantType plant_type, bool is_imitater = false, bool is_plant_start_effect = true,
                            bool is_imitater_material = false, bool is_zombie_mode = false);
    // One frame later, the imitated kind with the imitater's look (the seed has left its slot by then).
    void imitater_create_plant(PlantType plant_type, bool is_plant_start_effect = true) override;
    // Records a plant in a slot without creating it: the cob cannon takes over its neighbour's Norm slot.
    void set_plant_in_cell(PlacePlantInCell slot, LawnPlant& plant) override;
    // Bookkeeping when a plant of the cell dies.
    void one_plant_free(LawnPlant& plant) override;

    Vector2 get_new_plant_static_shadow_global_position(PlacePlantInCell slot) const;
    // Occupied slots among Norm, Shell, Float and Down.
    int get_curr_plant_num() const override;
    Rect2 global_cell_rect() const override { return {global_position(), size_}; }
    // The plant the shovel points at, by the third of the cell under the pointer; null for an empty cell.
    LawnPlant* return_plant_be_shovel_look() const;
    PlacePlantInCell get_plant_place_from_mouse_pos() const;

    // A ladder leans on the cell (its scene is added when one is registered); every live plant announces
    // the change. ladder_loss only clears the state and announces again. ladder_death ends the cell's
    // ladder as its own death does (a ladder without that operation is freed), so the cell leaves its
    // ladder state also when no ladder scene stands on it.
    void be_ladder() override;
    void ladder_loss();
    void ladder_death() override;
    // The plant a ladder goes on: the Shell plant, else a Norm plant of a kind that takes ladders.
    LawnPlant* get_plant_ladder() const override;
    bool laddering() const override { return is_laddering; }
    bool has_ladder() const override { return ladder.is_alive(); }
    bool produces_sun() const override { return can_produce_sun; }
    void set_can_produce_sun(bool value) override { can_produce_sun = value; }

    // Every live plant whose hurt box is on is flattened by the zombie (none: by any ordinary crusher).
    // The two smashes differ in the cell's vase: only the first breaks it.
    void be_gargantuar_attack(Character000Base* zombie = nullptr) override;
    void be_army_gargantuar_attack(Character000Base* zombie) override;
    // Every live plant is flattened, whatever its hurt box, with a console line each.
    void plant_be_flattened();
    // A bungee zombie steals the first live plant of Norm, Shell, Down and Float, in that order: the
    // copy of its body it leaves in the cell is returned for the zombie to carry off. Null when none of
    // those slots holds a plant (a lone imitater seed stays).
    Node2D* be_bungi() override;

    // A tombstone rises on the cell at the middle of its bottom edge: the plants in Norm, Down and Shell
    // die (a floating plant survives) and ordinary planting is blocked. A cell with a standing tombstone
    // refuses a second one with a console line (null).
    TombStone* create_tombstone();
    TombStone* tombstone_stone() const;
    LawnTombstone* lawn_tombstone() const override;
    void tombstone_death_update_plant_cell_data();

    // A passion-fruit shot's poison soaks the ground of a cell that is no pool, holds no live plant in
    // Norm, Shell or Float and no tombstone: one of four pictures shows for 20 s of game time, the cell
    // refuses ordinary planting meanwhile, and every zombie whose hurt box comes onto the cell is poisoned
    // for 3 s. A second shot draws a new picture and a new 20 s; the first 20 s still end the ground.
    void create_passion_ground() override;
    bool judge_is_have_plant() const;
    Sprite2D& passion_fruit_ground() const { return *passion_fruit_ground_; }
    static constexpr double kPassionGroundTime = 20.0;
    static constexpr double kPassionPoisonTime = 3.0;

    // An ice road reached the cell: ordinary planting is blocked until every road on it has gone.
    void add_new_ice_road(IceRoad& road);
    int curr_ice_road_count() const { return int(curr_ice_roads_.size()); }

    // The plants in Norm, Down and Shell die, the terrain takes its carried state and planting is
    // blocked for time seconds of game time, until the crater calls delete_crater_update_plant_cell_data.
    void create_crater(int time = kCraterTime) override;
    void delete_crater_update_plant_cell_data();

    void update_special_state_plant(bool value, E_SpecialStatePlant state);
    void update_special_state_zombie(bool value, E_SpecialStateZombie state);
    // The terrain change of a ground-level plant arriving or leaving.
    void down_plant_change_condition(bool is_water) override;

    ResourceSaveGamePlantCell get_save_game_data_plant_cell() const;
    void load_game_data_plant_cell(const ResourceSaveGamePlantCell& record);
    // Every plant of the four slots disappears at once.
    void clear_data_plant_cell();

    // The clickable area's notices; the position is the pointer inside the cell, from its top-left.
    void _on_mouse_entered();
    void _on_mouse_exited();
    void _on_pressed();
    void set_mouse_local_position(Vector2 position) { mouse_local_position_ = position; }
    bool is_mouse_in() const { return is_mouse_in_; }
    PlantCellButton& button() const { return *button_; }
    Area2D& area() const { return *area_; }

    void _enter_tree() override;

  private:
    struct SlotEntry {
        WeakRef<Node> node;
        LawnPlant* plant = nullptr;  // valid while node is alive
    };

    static size_t slot_index(PlacePlantInCell slot) { return size_t(slot); }
    void add_start_effect(LawnPlant& plant);
    void lift_containers_onto(LawnPlant& down_plant);
    void return_containers();
    Task reannounce_pointer_next_frame();
    Task create_imitated_next_frame(PlantType plant_type, bool is_plant_start_effect);
    // The live plants as characters, in the order Norm, Float, Down, Shell.
    std::vector<Character000Base*> live_characters();
    void flatten_plants(Character000Base* zombie, bool spare_hurt_box_off);
    // The plants of the Norm, Down and Shell slots die; `what` names the cause in the console.
    void kill_ground_plants(const char* what);
    Task lift_tombstone_state_next_frame();
    Task end_passion_ground();
    void _on_area_entered(Area2D* area);
    void announce_ladder();
    int crater_picture() const;

    PlantCellType plant_cell_type_;
    Vector2 size_;
    int ori_condition_ = 3;
    int curr_condition_ = 3;
    int condition_before_crater_ = 3;
    bool can_common_plant_ = true;
    bool can_common_zombie_ = true;
    std::map<E_SpecialStatePlant, bool> curr_special_state_plant_;
    std::map<E_SpecialStateZombie, bool> curr_special_state_zombie_;

    std::vector<WeakRef<IceRoad>> curr_ice_roads_;
    std::array<SlotEntry, 4> plant_in_cell_;  // by Norm, Shell, Down, Float
    std::array<Node2D*, 5> containers_{};     // by slot, Imitater included
    std::array<Vector2, 5> container_ori_global_{};

    Sprite2D* passion_fruit_ground_;
    PlantCellButton* button_;
    Area2D* area_;
    const PlantCellGrid* grid_ = nullptr;
    bool is_mouse_in_ = false;
    Vector2 mouse_local_position_;
};

}  // namespace lk::game

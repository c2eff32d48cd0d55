#pragma once
// PlantCellGarden: a cell of a garden page. It holds at most one plant, standing in a flower pot, and
// builds it in garden mode from its plant record ({} builds a new sprout): the slot and the planting
// flags come from the kind's planting condition (a Down kind stands in the Norm slot); a land plant gets
// a land pot raised 15 px, any other a water pot raised 8 px; the pot shows on a greenhouse page, on a
// mushroom-garden page only under a water plant, and never in the aquarium. It passes the tools' needs to
// its plant, lights up, darkens and shows a half-transparent preview for the tools, and gives its plant
// up to them as a record. The same class holds what the glove, the wheelbarrow, its toolbar button and
// the shopkeeper carry (holders, whose area no tool meets and whose plants do not grow or drop coins:
// the plant they show lives on in its record).
//
// free_curr_plant removes the pot and the plant at the end of the frame; until then the cell still
// reports its plant. A sprout that grows is replaced by the plant it grew into, in the same pot. Game
// thread, in its page.
#include <array>
#include <memory>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "game/core/character_kinds.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk::game {

class GardenFlowerPot;
class GardenGlove;
class Plant000Base;

class PlantCellGarden : public Control {
  public:
    static constexpr Vector2 kSize{80.0, 90.0};
    // The plant's ground point in the cell.
    static constexpr Vector2 kGround{40.0, 78.0};
    static constexpr double kLandRaise = 15.0;
    static constexpr double kWaterRaise = 8.0;
    static constexpr Color kLight{2.0f, 2.0f, 2.0f, 1.0f};
    static constexpr Color kDark{0.3f, 0.3f, 0.3f, 1.0f};
    static constexpr Color kShadow{1.0f, 1.0f, 1.0f, 0.6f};

    explicit PlantCellGarden(bool is_holder = false);
    static void register_scene(SceneLibrary& library);

    E_GardenBgType curr_garden_bg_type = E_GardenBgType::GreenHouse;
    int64_t curr_bg_page = -1;
    PlantType curr_plant_type = PlantType::Null;
    bool is_shadow = false;
    WeakRef<GardenGlove> glove;  // the glove carrying this cell's plant

    Plant000Base* plant_in_cell() const;
    GardenFlowerPot* flower_pot() const;
    bool has_plant() const { return plant_in_cell() != nullptr; }
    // The plant is removed at the end of this frame.
    bool is_leaving() const { return free_pending_; }
    Area2D& area() const { return *area_; }
    Node2D& container(PlacePlantInCell slot) const;

    void init_curr_plant_cell(const VariantMap& record, E_GardenBgType kind = E_GardenBgType::GreenHouse,
                              int64_t page = -1);
    void init_new_plant_cell();
    void init_curr_plant_cell_shadow(const VariantMap& record);
    void shadow_fixed();
    void sprout_up_new_plant();
    // Puts the plant of the record in place of the cell's plant, in the same pot.
    void rebuild_plant(const VariantMap& record);
    // A need tool's work: the plant answers the need when it is the one on show.
    void use_item_in_this(E_NeedItem need);
    // The plant's record, darkening the cell; {} without a pot and a plant.
    VariantMap get_curr_plant();
    VariantMap get_curr_plant_cell_data() const;
    // What the page saves for the cell: its placed plant's record ({} for a preview or a plant being
    // removed), or the record of a plant that could not be built here, so that it is never lost.
    VariantMap saved_record() const;
    void free_curr_plant();

    void plant_cell_light();
    void plant_cell_dark();
    void plant_cell_color_restore();
    void plant_cell_shadow();
    void plant_cell_shadow_end();

  private:
    // Builds the plant of the record (an empty one: a new sprout) in the pot, making the pot if needed.
    void build_plant(VariantMap record);
    // The plant scene of the record, or null (reported) when it cannot stand in a garden cell.
    std::unique_ptr<Node> make_plant(VariantMap& record, PlacePlantInCell& slot, int& mask);
    void put_containers_back();

    Area2D* area_;
    std::array<Node2D*, 4> containers_{};  // Norm, Shell, Down, Float
    std::array<Vector2, 4> container_places_{};
    WeakRef<GardenFlowerPot> flower_pot_;
    WeakRef<Plant000Base> plant_in_cell_;
    bool is_holder_;
    bool free_pending_ = false;
    VariantMap unbuilt_record_;
};

}  // namespace lk::game

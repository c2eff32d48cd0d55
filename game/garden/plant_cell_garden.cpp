/*
 * Builds, shows and removes the one plant of a cell. Every way of filling the cell ends in
 * build_plant, which has make_plant turn the record into a plant node, makes a pot if there is
 * none, and passes record, pot and cell to the plant's init_plant. The Norm and Shell containers
 * hang under the pot while it exists, so they must return to the cell before the pot is freed.
 * Removal is deferred, and plant and pot are held by weak references, so callers test for null and
 * for is_leaving.
 */
#include "game/garden/plant_cell_garden.h"

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/components/garden_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/plant/plant_1000_sprout.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/garden/garden_flower_pot.h"
#include "game/garden/garden_glove.h"

namespace lk::game {

namespace {

// The order is the one slot_index returns; containers_ and container_places_ use the same indices.
constexpr std::string_view kContainerNames[] = {"PlantNormContainer", "PlantShellContainer",
                                                "PlantDownContainer", "PlantFloatContainer"};

// A slot without its own case falls to 0, the Norm container, so make_plant rejects foreign slots
// with garden_slot first.
size_t slot_index(PlacePlantInCell slot) {
    switch (slot) {
        case PlacePlantInCell::Shell:
            return 1;
        case PlacePlantInCell::Down:
            return 2;
        case PlacePlantInCell::Float:
            return 3;
        default:
            return 0;
    }
}

bool garden_slot(PlacePlantInCell slot) {
    return slot == PlacePlantInCell::Norm || slot == PlacePlantInCell::Shell ||
           slot == PlacePlantInCell::Float || slot == PlacePlantInCell::Down;
}

}  // namespace

PlantCellGarden::PlantCellGarden(bool is_holder) : Control("PlantCellGarden"), is_holder_(is_holder) {
    set_size(kSize);
    set_mouse_filter(MouseFilter::Ignore);
    for (size_t i = 0; i < containers_.size(); ++i) {
        containers_[i] = make_child<Node2D>(std::string(kContainerNames[i]));
        containers_[i]->set_position(kGround);
        // Kept so that put_containers_back can undo the raise given by a pot.
        container_places_[i] = kGround;
    }
    area_ = make_child<Area2D>("Area");
    area_->set_position(kSize * 0.5);
    // A placed cell is only ever found by others: it has a layer but an empty mask and no
    // monitoring of its own. A holder has no layer either.
    area_->set_collision_layer(is_holder ? 0 : collision_layers::kGardenCell);
    area_->set_collision_mask(0);
    area_->set_monitoring(false);
    area_->set_monitorable(!is_holder);
    // Leads from a detected area back to its cell.
    area_->set_owner_object(this);
    area_->make_child<CollisionShape2D>(Shape2D::rectangle(kSize));
}

// Cells made from this scene are holders, since the factory passes true. A path that is already
// registered is left alone.
void PlantCellGarden::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::PLANT_CELL_GARDEN.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<PlantCellGarden>(true); });
}

Plant000Base* PlantCellGarden::plant_in_cell() const {
    return plant_in_cell_.get();
}

GardenFlowerPot* PlantCellGarden::flower_pot() const {
    return flower_pot_.get();
}

Node2D& PlantCellGarden::container(PlacePlantInCell slot) const {
    return *containers_[slot_index(slot)];
}

// The page kind is stored before building because build_plant reads it to decide whether the pot
// shows. An empty record leaves the cell empty here, while init_new_plant_cell turns one into a
// sprout.
void PlantCellGarden::init_curr_plant_cell(const VariantMap& record, E_GardenBgType kind, int64_t page) {
    curr_garden_bg_type = kind;
    curr_bg_page = page;
    if (!record.empty())
        build_plant(record);
}

void PlantCellGarden::init_new_plant_cell() {
    build_plant({});
}

void PlantCellGarden::init_curr_plant_cell_shadow(const VariantMap& record) {
    build_plant(record);
    plant_cell_shadow();
}

void PlantCellGarden::shadow_fixed() {
    plant_cell_shadow_end();
}

// Slot and mask come in with the sprout's values, Norm and the grass flag, and are replaced only
// when the record names a kind. An empty record is filled in with the sprout's type, so the
// caller's copy changes. curr_plant_type is set only on success.
std::unique_ptr<Node> PlantCellGarden::make_plant(VariantMap& record, PlacePlantInCell& slot, int& mask) {
    const Global* global = Global::singleton();
    LK_FAIL_COND_V(!global, nullptr, "garden cell: the game services are not running");
    PlantType kind = PlantType::P1000Sprout;
    if (record.empty()) {
        record["curr_plant_type"] = Variant(int64_t(PlantType::P1000Sprout));
    } else {
        kind = PlantType(record["curr_plant_type"].to_int(0));
        LK_FAIL_COND_V(!CharacterRegistry::find_plant_row(kind), nullptr,
                       "garden cell: " + std::to_string(int(kind)) + " is no plant kind");
        const ResourcePlantCondition& condition = global->character_registry().get_plant_condition(kind);
        // The Down container holds the pot itself, so a Down kind goes into the Norm container on
        // top of it.
        slot = condition.place_plant_in_cell == PlacePlantInCell::Down ? PlacePlantInCell::Norm
                                                                       : condition.place_plant_in_cell;
        mask = condition.plant_condition;
    }
    LK_FAIL_COND_V(
        !garden_slot(slot), nullptr,
        "garden cell: plant kind " + std::to_string(int(kind)) + " takes a slot a garden cell lacks");
    std::unique_ptr<Node> root = global->character_registry().get_plant_info(kind).plant_scenes.instantiate();
    // build_plant relies on this check when it casts the node with static_cast.
    LK_FAIL_COND_V(!dynamic_cast<Plant000Base*>(root.get()), nullptr,
                   "garden cell: plant kind " + std::to_string(int(kind)) + " has no plant scene");
    curr_plant_type = kind;
    return root;
}

void PlantCellGarden::build_plant(VariantMap record) {
    PlacePlantInCell slot = PlacePlantInCell::Norm;
    int mask = GardenSaveData::kGrassFlag;
    // make_plant may write into record, so the request is copied first. If the build fails, an
    // empty request stays empty and is not saved as a sprout.
    const VariantMap asked = record;
    std::unique_ptr<Node> root = make_plant(record, slot, mask);
    auto* plant = static_cast<Plant000Base*>(root.get());
    if (!plant) {
        print_error("garden cell: the plant is kept in the garden's data and not shown");
        unbuilt_record_ = asked;
        return;
    }
    unbuilt_record_.clear();
    const bool land = (mask & GardenSaveData::kGrassFlag) != 0;
    const bool new_pot = !flower_pot_.get();
    if (new_pot) {
        std::unique_ptr<Node> pot_node = SceneRegistry::GARDEN_FLOWER_POT.instantiate();
        auto* pot = dynamic_cast<GardenFlowerPot*>(pot_node.get());
        LK_FAIL_COND(!pot, "garden cell: no flower pot scene");
        // The container now owns the pot; the raw pointer stays usable because the node itself
        // does not move.
        containers_[slot_index(PlacePlantInCell::Down)]->add_child(std::move(pot_node));
        flower_pot_ = pot;
        pot->update_body_visible(curr_garden_bg_type == E_GardenBgType::GreenHouse ||
                                 (curr_garden_bg_type == E_GardenBgType::MushroomGraden && !land));
    }
    GardenFlowerPot* pot = flower_pot_.get();
    // Set on each build, since a rebuilt plant keeps the pot but may differ in its need for land
    // or water.
    pot->set_is_water(!land);
    // Only a new pot lifts the containers; doing it at each rebuild would raise the plant again
    // every time. In an unscaled cell they start at y 78 and end at 63 over a land pot (78 - 15)
    // or 70 over a water pot (78 - 8).
    if (new_pot) {
        const double raise = land ? kLandRaise : kWaterRaise;
        for (PlacePlantInCell moved : {PlacePlantInCell::Norm, PlacePlantInCell::Shell}) {
            Node2D* c = containers_[slot_index(moved)];
            // Keeps the global position through the change of parent, so the raise is measured
            // from the old place.
            c->reparent(&pot->down_plant_container(), true);
            c->set_global_position(c->global_position() - Vector2{0.0, raise});
        }
    }
    VariantMap garden_record{
        {"plant_cell_garden", Variant(static_cast<Object*>(this))},
        {"flower_pot", Variant(static_cast<Object*>(pot))},
        {"curr_garden_plant_data", Variant(record)},
        {"curr_garden_bg_type", Variant(std::string(GardenSaveData::kind_name(curr_garden_bg_type)))},
        {"curr_plant_condition", Variant(int64_t(mask))},
    };
    // The plant receives its garden data before it joins the container.
    plant->init_plant(Plant000Base::InitDict{
        {Plant000Base::E_PInitAttr::CharacterInitType, int(Plant000Base::E_CharacterInitType::IsGarden)},
        {Plant000Base::E_PInitAttr::GardenDate, Variant(std::move(garden_record))}});
    containers_[slot_index(slot)]->add_child(std::move(root));
    plant_in_cell_ = plant;
    if (GardenComponent* growth = plant->garden_component(); growth && is_holder_)
        growth->disable_component(ComponentNormBase::E_IsEnableFactor::InitType);
    if (auto* sprout = dynamic_cast<Plant1000Sprout*>(plant))
        sprout->signal_garden_sprout_grow.connect(this, [this] { sprout_up_new_plant(); });
}

// The record is read before rebuild_plant queues the sprout for deletion. If a glove is carrying
// this plant, its preview is given the same record.
void PlantCellGarden::sprout_up_new_plant() {
    Plant000Base* sprout = plant_in_cell();
    if (!sprout)
        return;
    const VariantMap record = sprout->get_curr_plant_data();
    rebuild_plant(record);
    if (GardenGlove* carrier = glove.get())
        carrier->update_shadow_plant_cell(record);
}

// queue_free leaves the old plant alive for a while, so it is hidden at once and the reference is
// cleared by hand. If the new build fails, the cell has no plant but saved_record still returns
// the record.
void PlantCellGarden::rebuild_plant(const VariantMap& record) {
    if (Plant000Base* old = plant_in_cell()) {
        old->set_visible(false);
        old->queue_free();
    }
    plant_in_cell_ = nullptr;
    build_plant(record);
}

void PlantCellGarden::use_item_in_this(E_NeedItem need) {
    if (Plant000Base* plant = plant_in_cell())
        plant->satisfy_need(need);
}

// Only reads and darkens: the plant stays until the caller also calls free_curr_plant, as
// WheelBarrow::use_it does.
VariantMap PlantCellGarden::get_curr_plant() {
    if (!flower_pot_.get() || !plant_in_cell())
        return {};
    plant_cell_dark();
    return get_curr_plant_cell_data();
}

VariantMap PlantCellGarden::saved_record() const {
    if (!has_plant())
        return unbuilt_record_;
    // The record of a preview is still held by the tool that carries it, so saving it here too
    // would duplicate the plant.
    return is_shadow || is_leaving() ? VariantMap{} : get_curr_plant_cell_data();
}

VariantMap PlantCellGarden::get_curr_plant_cell_data() const {
    const Plant000Base* plant = plant_in_cell();
    return plant ? plant->get_curr_plant_data() : VariantMap{};
}

// The guard merges repeated calls into one removal. The deferred step removes whatever pot and
// plant the cell holds when it runs, so nothing new should be built here before then.
void PlantCellGarden::free_curr_plant() {
    if (free_pending_)
        return;
    free_pending_ = true;
    call_deferred([this] {
        free_pending_ = false;
        // Has to come before the pot is freed: the Norm and Shell containers are its descendants
        // and would be destroyed with it, leaving containers_ dangling. The plant is then no
        // longer below the pot and needs its own queue_free.
        put_containers_back();
        if (Plant000Base* plant = plant_in_cell())
            plant->queue_free();
        if (GardenFlowerPot* pot = flower_pot())
            pot->queue_free();
        // The queued nodes still exist at this point; clearing the references makes the cell count
        // as empty and the next build create a new pot.
        flower_pot_ = nullptr;
        plant_in_cell_ = nullptr;
        curr_plant_type = PlantType::Null;
    });
}

void PlantCellGarden::put_containers_back() {
    for (PlacePlantInCell moved : {PlacePlantInCell::Norm, PlacePlantInCell::Shell}) {
        Node2D* c = containers_[slot_index(moved)];
        if (c->parent() != this) {
            // The old global position is not kept, because the stored local place replaces it and
            // so drops the raise.
            c->reparent(this, false);
            c->set_position(container_places_[slot_index(moved)]);
        }
    }
}

void PlantCellGarden::plant_cell_light() {
    set_modulate(kLight);
}
void PlantCellGarden::plant_cell_dark() {
    set_modulate(kDark);
}
// Resets the tint only; is_shadow keeps its value, unlike in plant_cell_shadow_end.
void PlantCellGarden::plant_cell_color_restore() {
    set_modulate(Color{1.0f, 1.0f, 1.0f, 1.0f});
}
void PlantCellGarden::plant_cell_shadow() {
    set_modulate(kShadow);
    is_shadow = true;
}
void PlantCellGarden::plant_cell_shadow_end() {
    set_modulate(Color{1.0f, 1.0f, 1.0f, 1.0f});
    is_shadow = false;
}

}  // namespace lk::game

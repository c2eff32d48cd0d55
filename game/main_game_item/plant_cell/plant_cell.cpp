/*
 * Builds plants into a cell's slots, takes them out again and keeps terrain and blocking states in
 * step with what stands there. create_plant puts the new node into a container, records it in
 * plant_in_cell_ and ties its death signal to one_plant_free, which ends the ladder, brings lifted
 * containers home and tells listeners. Tombstones, craters, ice roads and poisoned ground block
 * planting through update_special_state_plant and its one shared map. The cell must enter the tree
 * before it is planted, since _enter_tree sets the terrain and the container positions used later.
 * Work that must wait is done by tasks started with run.
 */
#include "game/main_game_item/plant_cell/plant_cell.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/collision_layers.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"
#include "game/main_game_item/ice_road/ice_road.h"
#include "game/main_game_item/plant_cell/plant_cell_button.h"
#include "game/main_game_item/scary_pot/scary_pot.h"
#include "game/main_game_item/tombstone/tomb_stone.h"

namespace lk::game {

namespace {

// The order is that of the slot numbers, because containers_ and container_ori_global_ are indexed
// by slot_index. The last one is for the imitater seed and has no counterpart in plant_in_cell_.
constexpr std::array<const char*, 5> kContainerNames = {"PlantNormContainer", "PlantShellContainer",
                                                        "PlantDownContainer", "PlantFloatContainer",
                                                        "PlantImitaterContainer"};

// Null while no Global exists; create_plant and one_plant_free test for that and give up.
const CharacterRegistry* registry() {
    Global* global = Global::singleton();
    return global ? &global->character_registry() : nullptr;
}

PlacePlantInCell slot_of(const CharacterRegistry& kinds, PlantType plant_type) {
    return kinds.get_plant_condition(plant_type).place_plant_in_cell;
}

std::string row_col_text(const std::array<int, 2>& row_col) {
    return "(" + std::to_string(row_col[0]) + ", " + std::to_string(row_col[1]) + ")";
}

// The order in which blows reach the plants of a cell.
constexpr std::array<PlacePlantInCell, 4> kBlowOrder = {PlacePlantInCell::Norm, PlacePlantInCell::Float,
                                                        PlacePlantInCell::Down, PlacePlantInCell::Shell};

}  // namespace

// Children are made here once and kept as raw pointers, since the cell owns them. With the default
// size of 80 by 100 the Norm container stands at (40, 75), Down at (40, 85) and Float at (40, 45).
PlantCell::PlantCell(PlantCellType plant_cell_type, Vector2 size)
    : Node2D("PlantCell"), plant_cell_type_(plant_cell_type), size_(size) {
    // The ground-level plant sits low in the cell; the others stand on it or float above.
    const std::array<Vector2, 5> places = {
        Vector2{size.x / 2, size.y * 0.75}, Vector2{size.x / 2, size.y * 0.8},
        Vector2{size.x / 2, size.y * 0.85}, Vector2{size.x / 2, size.y * 0.45},
        Vector2{size.x / 2, size.y * 0.75}};
    for (size_t i = 0; i < containers_.size(); ++i) {
        containers_[i] = make_child<Node2D>(kContainerNames[i]);
        containers_[i]->set_position(places[i]);
    }
    passion_fruit_ground_ = make_child<Sprite2D>("PassionFruitGround");
    passion_fruit_ground_->set_position({size.x / 2, size.y * 0.82});
    passion_fruit_ground_->set_visible(false);
    button_ = make_child<PlantCellButton>(size);
    button_->mouse_entered.connect(this, [this] { _on_mouse_entered(); });
    button_->mouse_exited.connect(this, [this] { _on_mouse_exited(); });
    button_->pressed.connect(this, [this] { _on_pressed(); });
    button_->pointer_moved.connect(this, [this](Vector2 at) { set_mouse_local_position(at); });
    // Reports the zombies whose real hurt box comes onto the cell.
    area_ = make_child<Area2D>("Area2D");
    // With layer 0 and monitorable off the area only listens: it notices zombie hurt boxes, but
    // other areas do not notice it.
    area_->set_collision_layer(0);
    area_->set_collision_mask(collision_layers::kZombieHurt);
    area_->set_monitorable(false);
    // The shape is centred on its area, so half the size lays it over the whole cell: (40, 50) for
    // a cell of 80 by 100.
    area_->set_position(size / 2.0);
    area_->make_child<CollisionShape2D>(Shape2D::rectangle(size));
    area_->area_entered.connect(this, [this](Area2D* entered) { _on_area_entered(entered); });
}

void PlantCell::_enter_tree() {
    switch (plant_cell_type_) {
        case PlantCellType::Grass:
            ori_condition_ = kTerrainNone | kTerrainGrass;
            break;
        case PlantCellType::Pool:
            ori_condition_ = kTerrainNone | kTerrainWater;
            break;
        case PlantCellType::Roof:
            ori_condition_ = kTerrainNone | kTerrainRoof;
            break;
    }
    // The positions below are read while the containers still hang directly under the cell.
    // Lifting and returning both start from these records, so repeated changes of the ground-level
    // plant do not add up to a drift.
    curr_condition_ = ori_condition_;
    for (size_t i = 0; i < containers_.size(); ++i)
        container_ori_global_[i] = containers_[i]->global_position();
}

// Does nothing when pot is empty or holds something other than a ScaryPot, as the cast gives null
// in both cases.
void PlantCell::add_plant_can_look_pot(LawnPlant& plant) {
    if (auto* vase = dynamic_cast<ScaryPot*>(pot.get()))
        vase->add_plant_can_look_pot(plant);
}

PlantCell* PlantCell::neighbour_cell(int d_row, int d_column) const {
    if (!grid_)
        return nullptr;
    // The row is tested before it indexes the grid, and the column against the length of that row.
    // From row 0 with d_row -1 the sum is -1 and the answer is null.
    const int row = row_col[0] + d_row;
    const int column = row_col[1] + d_column;
    if (row < 0 || row >= int(grid_->size()) || column < 0 || column >= int((*grid_)[size_t(row)].size()))
        return nullptr;
    return (*grid_)[size_t(row)][size_t(column)];
}

// The range test also turns away Imitater, which has a container but no entry. The weak reference
// is asked before the raw pointer is handed out, because the pointer itself does not show that its
// plant is gone.
LawnPlant* PlantCell::plant_in(PlacePlantInCell slot) const {
    if (slot_index(slot) >= plant_in_cell_.size())
        return nullptr;
    const SlotEntry& entry = plant_in_cell_[slot_index(slot)];
    return entry.node.is_alive() ? entry.plant : nullptr;
}

Node2D* PlantCell::plant_container_node(PlacePlantInCell slot) const {
    return slot_index(slot) < containers_.size() ? containers_[slot_index(slot)] : nullptr;
}

// Overwrites what the entry held without touching the former plant. No death signal is connected
// here; create_plant does that itself for the plants it builds.
void PlantCell::set_plant_in_cell(PlacePlantInCell slot, LawnPlant& plant) {
    if (slot_index(slot) >= plant_in_cell_.size()) {
        print_error("plant cell: a plant of slot " + std::to_string(int(slot)) + " has no entry in a cell");
        return;
    }
    plant_in_cell_[slot_index(slot)] = SlotEntry{WeakRef<Node>(&plant.plant_node()), &plant};
}

// The order of steps matters: the slot is checked before a base plant is removed, the new plant
// gets its settings before init_plant, and init_plant runs before the node joins its container.
// The answer is null when nothing was planted.
LawnPlant* PlantCell::create_plant(PlantType plant_type, bool is_imitater, bool is_plant_start_effect,
                                   bool is_imitater_material, bool is_zombie_mode) {
    const CharacterRegistry* kinds = registry();
    LK_FAIL_COND_V(kinds == nullptr, nullptr, "the game services are not running");
    const ResourcePlantCondition& record = kinds->get_plant_condition(plant_type);
    const PlacePlantInCell slot = record.place_plant_in_cell;
    const PlantType base_type =
        record.is_purple_card ? CharacterRegistry::get_pre_plant_purple(plant_type) : PlantType::Null;
    // An upgrade looks in the slot of its base kind. If that slot is empty, replaced stays null
    // and the upgrade is created all the same, which lets load_game_data_plant_cell restore an
    // upgrade into a cell without its base.
    LawnPlant* replaced = record.is_purple_card && base_type != PlantType::Null
                              ? plant_in(slot_of(*kinds, base_type))
                              : nullptr;

    if (slot_index(slot) >= plant_in_cell_.size()) {
        print_error("plant cell: plant kind " + std::to_string(int(plant_type)) +
                    " has no slot of its own in a cell");
        return nullptr;
    }
    // An upgrade sleeps by day only over a sleeping base plant.
    bool keep_day_sleep = false;
    if (!record.is_purple_card && plant_in(slot) != nullptr) {
        print_line("当前位置" + row_col_text(row_col) + "已经有植物：" + plant_in(slot)->plant_node().name());
        return nullptr;
    }
    if (replaced) {
        // Read before the base plant is removed, because the answer is needed below once the new
        // plant exists.
        keep_day_sleep = replaced->is_sleeping();
        replaced->character_death_disappear();
    }
    const PlantType built_type = is_imitater ? PlantType::P999Imitater : plant_type;
    std::unique_ptr<Node> root = kinds->get_plant_info(built_type).plant_scenes.instantiate();
    // root and plant refer to the same object: plant gives access to the plant's operations, while
    // root keeps ownership until add_child takes it. A failed cast therefore frees the node on
    // return.
    LawnPlant* plant = dynamic_cast<LawnPlant*>(root.get());
    if (!plant) {
        if (root)
            print_error("plant cell: the scene of plant kind " + std::to_string(int(built_type)) +
                        " is no plant");
        return nullptr;
    }
    // A seed is told which kind it will become. An upgrade over an awake base, or over none, loses
    // its day sleep here, before init_plant can act on it.
    if (is_imitater)
        plant->set_imitater_plant_type(plant_type);
    else if (record.is_purple_card && !keep_day_sleep && plant->is_sleep_in_day())
        plant->set_is_sleep_in_day(false);

    plant->init_plant(*this, is_imitater_material, is_zombie_mode);
    // Container and entry differ for a seed: an imitated Norm plant waits in the Imitater
    // container, yet it fills the Norm entry, so create_plant refuses another ordinary Norm plant
    // meanwhile.
    Node2D* container = containers_[slot_index(is_imitater ? PlacePlantInCell::Imitater : slot)];
    container->add_child(std::move(root));
    set_plant_in_cell(slot, *plant);
    // The raw pointer in the lambda is used only while the plant is sending its own signal, so it
    // still exists at that moment.
    plant->signal_character_death().connect(this, [this, plant] { one_plant_free(*plant); });
    if (is_plant_start_effect)
        add_start_effect(*plant);
    // A seed of a ground-level kind carries nothing yet. The containers are lifted when
    // create_imitated_next_frame builds the real plant.
    if (!is_imitater && slot == PlacePlantInCell::Down)
        lift_containers_onto(*plant);
    // Sent last, so listeners find the slot filled. A seed is announced as P999Imitater, not as
    // the kind it will become.
    signal_plant_create.emit(this, built_type);
    return plant;
}

void PlantCell::add_start_effect(LawnPlant& plant) {
    // Either flag is enough, so a pool cell gets the water effect both bare and under a lily pad.
    const bool wet = (curr_condition_ & (kTerrainWater | kTerrainLilyPad)) != 0;
    const PackedScene& effect =
        wet ? SceneRegistry::PLANT_START_EFFECT_WATER : SceneRegistry::PLANT_START_EFFECT;
    // The effects are pictures only; a build without them plants without the puff.
    if (!SceneLibrary::singleton().has(effect.path()))
        return;
    if (std::unique_ptr<Node> node = effect.instantiate())
        plant.body_node().add_child(std::move(node));
}

// Hangs the Norm and Shell containers under the ground-level plant, so that whatever they hold now
// or later moves with it. Without a carrier node they stay under the cell.
void PlantCell::lift_containers_onto(LawnPlant& down_plant) {
    Node* carrier = down_plant.down_plant_container();
    if (!carrier) {
        print_error("plant cell: ground-level plant " + down_plant.plant_node().name() +
                    " has no plant container");
        return;
    }
    for (PlacePlantInCell slot : {PlacePlantInCell::Norm, PlacePlantInCell::Shell}) {
        Node2D* container = containers_[slot_index(slot)];
        container->reparent(carrier);
        // Set after the reparenting, so the new parent's position is taken into account. A
        // recorded (40, 75) with an offset of (0, 10) puts the container at (40, 65).
        container->set_global_position(container_ori_global_[slot_index(slot)] -
                                       down_plant.plant_up_position());
    }
}

// Undoes lift_containers_onto while the ground-level plant's node still exists. A container left
// under that node would be destroyed with it, along with the plants inside.
void PlantCell::return_containers() {
    for (PlacePlantInCell slot : {PlacePlantInCell::Norm, PlacePlantInCell::Shell}) {
        Node2D* container = containers_[slot_index(slot)];
        if (container->parent() != this)
            container->reparent(this);
        container->set_global_position(container_ori_global_[slot_index(slot)]);
    }
}

void PlantCell::imitater_create_plant(PlantType plant_type, bool is_plant_start_effect) {
    run(create_imitated_next_frame(plant_type, is_plant_start_effect));
}

// create_plant refuses an ordinary kind while the seed still fills the entry, hence the wait. The
// last argument marks the new plant as made of imitater material, and it is no longer built as a
// seed.
Task PlantCell::create_imitated_next_frame(PlantType plant_type, bool is_plant_start_effect) {
    co_await frames(1);
    create_plant(plant_type, false, is_plant_start_effect, true);
}

// Called through the plant's death signal, while the plant can still tell its kind. A dying Norm,
// Shell or Down plant takes the ladder with it; a dying Float plant leaves it standing. The entry
// is left to its weak reference.
void PlantCell::one_plant_free(LawnPlant& plant) {
    const CharacterRegistry* kinds = registry();
    LK_FAIL_COND(kinds == nullptr, "the game services are not running");
    const PlantType plant_type = plant.plant_type();
    const PlacePlantInCell slot = slot_of(*kinds, plant_type);
    if (slot == PlacePlantInCell::Down || slot == PlacePlantInCell::Norm || slot == PlacePlantInCell::Shell)
        ladder_death();
    if (slot == PlacePlantInCell::Down)
        return_containers();
    // A cob cannon covers two cells; only the one it was planted in reports its death.
    if (!CharacterRegistry::plant_has_rule(plant_type, PlantRule::CoversTwoCells) ||
        plant.plant_cell() == this)
        signal_plant_free.emit(this, plant_type);
    if (is_mouse_in_)
        run(reannounce_pointer_next_frame());
}

// Listeners under a resting pointer would get no new enter notice by themselves, so one is sent
// after the death. The flag is tested again because the pointer may leave during the wait.
Task PlantCell::reannounce_pointer_next_frame() {
    co_await frames(1);
    if (is_mouse_in_)
        cell_mouse_enter.emit(this);
}

// Uses the container's present position, so a plant over a ground-level one gets the lifted place.
// A slot without a container falls back to the cell's own origin.
Vector2 PlantCell::get_new_plant_static_shadow_global_position(PlacePlantInCell slot) const {
    const Node2D* container = plant_container_node(slot);
    return container ? container->global_position() : global_position();
}

// Each test adds 1 or 0, so a Down plant with a Norm plant on it gives 2. An imitater seed counts
// too, through the entry it fills.
int PlantCell::get_curr_plant_num() const {
    int count = 0;
    for (PlacePlantInCell slot : ResourceSaveGamePlantCell::kSavedSlots)
        count += plant_in(slot) != nullptr;
    return count;
}

// A cell 100 high is split at 33.3 and 66.7: y 20 gives Float, y 50 gives Norm and y 90 gives
// Shell. Down has no band of its own and is reached through the search orders of
// return_plant_be_shovel_look.
PlacePlantInCell PlantCell::get_plant_place_from_mouse_pos() const {
    const double y = mouse_local_position_.y;
    if (y < size_.y / 3.0)
        return PlacePlantInCell::Float;
    if (y < size_.y * 2.0 / 3.0)
        return PlacePlantInCell::Norm;
    return PlacePlantInCell::Shell;
}

LawnPlant* PlantCell::return_plant_be_shovel_look() const {
    if (get_curr_plant_num() == 0)
        return nullptr;
    using S = PlacePlantInCell;
    // Each order begins with its own band and goes on through the other three slots, so an
    // occupied cell yields a plant wherever the pointer is. At y 90 with only Norm and Down
    // filled, Shell is empty and Norm is chosen.
    static constexpr std::array<S, 4> kFromTop = {S::Float, S::Norm, S::Shell, S::Down};
    static constexpr std::array<S, 4> kFromMiddle = {S::Norm, S::Shell, S::Down, S::Float};
    static constexpr std::array<S, 4> kFromBottom = {S::Shell, S::Norm, S::Down, S::Float};
    const S band = get_plant_place_from_mouse_pos();
    const auto& order = band == S::Float ? kFromTop : band == S::Norm ? kFromMiddle : kFromBottom;
    for (S slot : order) {
        if (LawnPlant* plant = plant_in(slot))
            return plant;
    }
    return nullptr;
}

// A plant can be dead while its node still exists, so plant_in alone does not settle it and
// is_death is tested as well.
std::vector<Character000Base*> PlantCell::live_characters() {
    std::vector<Character000Base*> characters;
    for (PlacePlantInCell slot : kBlowOrder) {
        LawnPlant* plant = plant_in(slot);
        if (!plant)
            continue;
        if (auto* character = dynamic_cast<Character000Base*>(&plant->plant_node())) {
            if (!character->is_death)
                characters.push_back(character);
            continue;
        }
        print_error("plant cell: plant " + plant->plant_node().name() + " in " + row_col_text(row_col) +
                    " is no character and cannot take a blow; it is removed");
        plant->character_death_disappear();
    }
    return characters;
}

void PlantCell::flatten_plants(Character000Base* zombie, bool spare_hurt_box_off) {
    // Gathered first: a flattened ground-level plant moves the other containers while the blows go on.
    for (Character000Base* plant : live_characters()) {
        // An earlier blow of this loop may have killed this plant after the list was gathered.
        if (plant->is_death)
            continue;
        // A missing hurt box counts as one that is switched off. The other branch does not use
        // zombie, which is why plant_be_flattened can pass null.
        if (spare_hurt_box_off) {
            const HurtBoxComponent* hurt_box = plant->hurt_box_component();
            if (!hurt_box || !hurt_box->is_enabling())
                continue;
            plant->be_flattened_from_enemy(zombie);
        } else {
            print_line(plant->name() + "被压扁");
            plant->be_flattened();
        }
    }
}

void PlantCell::be_gargantuar_attack(Character000Base* zombie) {
    flatten_plants(zombie, true);
    // The smash breaks the cell's vase too; the army's smash leaves vases standing.
    if (auto* vase = dynamic_cast<MainGameItemBase*>(pot.get()))
        vase->open_pot_be_gargantuar();
}

void PlantCell::be_army_gargantuar_attack(Character000Base* zombie) {
    flatten_plants(zombie, true);
}

Node2D* PlantCell::be_bungi() {
    for (PlacePlantInCell slot :
         {PlacePlantInCell::Norm, PlacePlantInCell::Shell, PlacePlantInCell::Down, PlacePlantInCell::Float}) {
        if (LawnPlant* plant = plant_in(slot))
            return plant->be_bungi();
    }
    return nullptr;
}

void PlantCell::plant_be_flattened() {
    flatten_plants(nullptr, false);
}

// The state is set before the announcement, so a plant that asks laddering in reply gets the new
// answer. A ladder already standing is kept, not doubled, and the state holds even when no ladder
// node could be built.
void PlantCell::be_ladder() {
    is_laddering = true;
    if (ladder.is_alive()) {
        announce_ladder();
        return;
    }
    const PackedScene& scene = SceneRegistry::LADDER;
    if (SceneLibrary::singleton().has(scene.path())) {
        if (std::unique_ptr<Node> node = scene.instantiate()) {
            // The operation is looked up by name, so the cell needs no type for the ladder. It
            // receives the cell before it joins the tree.
            if (node->has_method("init_ladder"))
                node->call("init_ladder", VariantList{Variant(static_cast<const Object*>(this))});
            ladder = WeakRef<Node>(add_child(std::move(node)));
        }
    } else {
        print_error("plant cell: no ladder scene is registered under " + std::string(scene.path()) +
                    "; the cell " + row_col_text(row_col) + " is laddered without one");
    }
    announce_ladder();
}

void PlantCell::ladder_death() {
    if (Node* node = ladder.get()) {
        // The ladder tells the cell of its end itself.
        if (node->has_method("ladder_death")) {
            node->call("ladder_death");
            return;
        }
        node->queue_free();
        // Dropped at once instead of waiting for the node to be freed, so has_ladder already
        // answers false when the plants are told below.
        ladder = WeakRef<Node>();
    }
    // one_plant_free comes here for each dying plant of three slots; this test keeps a cell
    // without a ladder from announcing a loss.
    if (is_laddering)
        ladder_loss();
}

void PlantCell::ladder_loss() {
    is_laddering = false;
    announce_ladder();
}

void PlantCell::announce_ladder() {
    for (PlacePlantInCell slot : kBlowOrder) {
        if (LawnPlant* plant = plant_in(slot))
            plant->signal_ladder_update().emit();
    }
}

// A Shell plant is taken without asking is_can_ladder; only a Norm plant must allow it. Down and
// Float plants are not considered.
LawnPlant* PlantCell::get_plant_ladder() const {
    if (LawnPlant* shell = plant_in(PlacePlantInCell::Shell))
        return shell;
    LawnPlant* norm = plant_in(PlacePlantInCell::Norm);
    return norm && norm->is_can_ladder() ? norm : nullptr;
}

// Each cell type has two neighbouring picture numbers, one of which is drawn at random: a type of
// value 1 gives 2 or 3.
int PlantCell::crater_picture() const {
    return int(plant_cell_type_) * 2 + int(RandomSource::global().randi_range(0, 1));
}

// The slots are read one by one, not gathered first, so a plant that vanished through an earlier
// death is skipped. The is_death test keeps a plant that is already dying from dying twice.
void PlantCell::kill_ground_plants(const char* what) {
    for (PlacePlantInCell slot : {PlacePlantInCell::Norm, PlacePlantInCell::Down, PlacePlantInCell::Shell}) {
        LawnPlant* plant = plant_in(slot);
        if (!plant)
            continue;
        if (auto* character = dynamic_cast<Character000Base*>(&plant->plant_node())) {
            if (!character->is_death)
                character->character_death();
        } else {
            print_error("plant cell: plant " + plant->plant_node().name() + " in " + row_col_text(row_col) +
                        " is no character and cannot die under " + what + "; it is removed");
            plant->character_death_disappear();
        }
    }
}

TombStone* PlantCell::tombstone_stone() const {
    return dynamic_cast<TombStone*>(tombstone.get());
}

LawnTombstone* PlantCell::lawn_tombstone() const {
    return tombstone_stone();
}

TombStone* PlantCell::create_tombstone() {
    if (tombstone.is_alive()) {
        print_line("当前植物格子" + row_col_text(row_col) + "已经有墓碑， 创建墓碑失败");
        return nullptr;
    }
    kill_ground_plants("a tombstone");
    std::unique_ptr<Node> node = SceneRegistry::TOMBSTONE.instantiate();
    // The test also catches a null node. After it, node holds a TombStone in either case, so the
    // static_cast below is valid.
    if (!dynamic_cast<TombStone*>(node.get())) {
        print_error("plant cell: the tombstone scene builds no tombstone; a bare one is used");
        node = std::make_unique<TombStone>();
    }
    auto* stone = static_cast<TombStone*>(node.get());
    stone->init_tombstone(*this);
    // The middle of the bottom edge is (40, 100) in a cell of 80 by 100.
    stone->set_position(Vector2{size_.x / 2, size_.y});
    add_child(std::move(node));
    tombstone = WeakRef<Node>(stone);
    update_special_state_plant(true, E_SpecialStatePlant::IsTombstone);
    // Sent after the reference and the blocking state are set, so listeners see the finished cell.
    signal_cell_create_tombstone.emit(this, stone);
    return stone;
}

// Listeners are told before the reference is dropped and thus still find the stone in the cell.
// The blocking state stays on until the task lifts it.
void PlantCell::tombstone_death_update_plant_cell_data() {
    TombStone* stone = tombstone_stone();
    signal_cell_delete_tombstone.emit(this, stone);
    tombstone = WeakRef<Node>();
    run(lift_tombstone_state_next_frame());
}

Task PlantCell::lift_tombstone_state_next_frame() {
    co_await frames(1);
    // A stone that rose meanwhile keeps the cell blocked.
    if (!tombstone.is_alive())
        update_special_state_plant(false, E_SpecialStatePlant::IsTombstone);
}

// Down is left out on purpose of the result: a cell with only a ground-level plant answers false,
// and create_passion_ground can still soak it.
bool PlantCell::judge_is_have_plant() const {
    return plant_in(PlacePlantInCell::Norm) || plant_in(PlacePlantInCell::Shell) ||
           plant_in(PlacePlantInCell::Float);
}

void PlantCell::create_passion_ground() {
    if (plant_cell_type_ == PlantCellType::Pool || judge_is_have_plant() || tombstone.is_alive())
        return;
    static constexpr std::array<const char*, 4> kPictures = {
        "res://assets/reanim/passion_fruit_ground2.svg", "res://assets/reanim/passion_fruit_ground3.svg",
        "res://assets/reanim/passion_fruit_ground4.svg", "res://assets/reanim/passion_fruit_ground.svg"};
    // The draw of 1 to 4 is lowered by one to index the array: 1 shows the first picture, 4 the
    // last.
    passion_fruit_ground_->set_texture(kPictures[size_t(RandomSource::global().randi_range(1, 4) - 1)]);
    passion_fruit_ground_->set_visible(true);
    // The soaked ground uses the tombstone's entry in the state map, which is why
    // end_passion_ground looks for a standing stone before clearing it.
    update_special_state_plant(true, E_SpecialStatePlant::IsTombstone);
    run(end_passion_ground());
}

Task PlantCell::end_passion_ground() {
    co_await wait(kPassionGroundTime);
    passion_fruit_ground_->set_visible(false);
    // A tombstone that rose meanwhile keeps the cell blocked.
    if (!tombstone.is_alive())
        update_special_state_plant(false, E_SpecialStatePlant::IsTombstone);
}

// Acts on entry only: a zombie already standing on the cell when the ground is soaked gets nothing
// until it comes in again. Entries while the picture is hidden are ignored.
void PlantCell::_on_area_entered(Area2D* area) {
    if (!passion_fruit_ground_->visible())
        return;
    if (auto* zombie = area ? area->owner_object_as<Character000Base>() : nullptr;
        zombie && !zombie->is_death)
        zombie->be_poisoned(kPassionPoisonTime);
}

void PlantCell::add_new_ice_road(IceRoad& road) {
    curr_ice_roads_.emplace_back(&road);
    update_special_state_plant(true, E_SpecialStatePlant::IsIceRoad);
    road.signal_ice_road_disappear.connect(this, [this, gone = &road] {
        // gone serves only for comparison and is not followed. References that have expired are
        // removed in the same pass, so they cannot keep the cell blocked: with two roads the first
        // end leaves one and the block stays, the second lifts it.
        std::erase_if(curr_ice_roads_, [gone](const WeakRef<IceRoad>& r) { return !r || r.get() == gone; });
        if (curr_ice_roads_.empty())
            update_special_state_plant(false, E_SpecialStatePlant::IsIceRoad);
    });
}

void PlantCell::create_crater(int time) {
    // Kept before the flag is overwritten, since it decides below whether the terrain still has to
    // be changed.
    const bool was_crater = is_crater;
    is_crater = true;
    kill_ground_plants("a crater");
    // The dead plants have given back their terrain; the crater's own is taken once.
    if (!was_crater) {
        // Saved after the plants have died, so that their terrain is not restored later. On a pool
        // cell the XOR then turns water off and lily pad on. A second crater must skip this block:
        // another XOR would turn both back, and the saved terrain would be lost.
        condition_before_crater_ = curr_condition_;
        if (plant_cell_type_ == PlantCellType::Pool)
            curr_condition_ ^= kTerrainLilyPad | kTerrainWater;
        else if (plant_cell_type_ == PlantCellType::Roof)
            curr_condition_ = kTerrainFlowerPot;
    }
    update_special_state_plant(true, E_SpecialStatePlant::IsCrater);

    auto* hole = dynamic_cast<DoomShroomCrater*>(crater.get());
    // A crater still lying here is used again; a new node is built only when the reference is
    // empty or of another type. init_crater then runs for both.
    if (!hole) {
        std::unique_ptr<Node> node = SceneRegistry::DOOM_SHROOM_CRATER.instantiate();
        if (!dynamic_cast<DoomShroomCrater*>(node.get())) {
            // Without its crater the cell would stay blocked for good.
            print_error("plant cell: the crater scene builds no crater; a bare one is used");
            node = std::make_unique<DoomShroomCrater>();
        }
        hole = static_cast<DoomShroomCrater*>(add_child(std::move(node)));
        crater = WeakRef<Node>(hole);
    }
    hole->init_crater(crater_picture(), *this, time);
}

// The saved terrain is written back only while a crater is recorded, so a call without one leaves
// the current terrain as it is.
void PlantCell::delete_crater_update_plant_cell_data() {
    if (is_crater)
        curr_condition_ = condition_before_crater_;
    is_crater = false;
    crater = WeakRef<Node>();
    update_special_state_plant(false, E_SpecialStatePlant::IsCrater);
}

// The result is worked out anew from all entries, not from the one just changed: with the crater
// off and an ice road still on it remains false. A state that was never set has no entry and
// blocks nothing.
void PlantCell::update_special_state_plant(bool value, E_SpecialStatePlant state) {
    curr_special_state_plant_[state] = value;
    can_common_plant_ = true;
    for (const auto& [key, on] : curr_special_state_plant_)
        can_common_plant_ = can_common_plant_ && !on;
    // A resting pointer causes no enter notice, so the signal is repeated for listeners to judge
    // the cell by its new state.
    if (is_mouse_in_)
        cell_mouse_enter.emit(this);
}

// Works like its plant counterpart but on a map of its own, so a state that blocks plants does not
// block zombies by itself.
void PlantCell::update_special_state_zombie(bool value, E_SpecialStateZombie state) {
    curr_special_state_zombie_[state] = value;
    can_common_zombie_ = true;
    for (const auto& [key, on] : curr_special_state_zombie_)
        can_common_zombie_ = can_common_zombie_ && !on;
    if (is_mouse_in_)
        cell_mouse_enter.emit(this);
}

// Arrival and departure make the same call, so calls must come in pairs. On a bare pool cell the
// first turns lily pad on and water off, the second turns both back. The other branch reads the
// flower pot bit to tell which of the two it is.
void PlantCell::down_plant_change_condition(bool is_water) {
    if (is_water) {
        curr_condition_ ^= kTerrainLilyPad;
        curr_condition_ ^= kTerrainWater;
    } else {
        curr_condition_ = (curr_condition_ & kTerrainFlowerPot) ? ori_condition_ : kTerrainFlowerPot;
    }
}

ResourceSaveGamePlantCell PlantCell::get_save_game_data_plant_cell() const {
    ResourceSaveGamePlantCell record;
    record.row_col = row_col;
    for (PlacePlantInCell slot : ResourceSaveGamePlantCell::kSavedSlots) {
        const LawnPlant* plant = plant_in(slot);
        // A plant over two cells fills an entry in both; saving it only in the cell it names as
        // its own keeps it from being loaded twice.
        if (!plant || (CharacterRegistry::plant_has_rule(plant->plant_type(), PlantRule::CoversTwoCells) &&
                       plant->plant_cell() != this))
            continue;
        record.plant_type_in_cell.emplace_back(slot, plant->gat_save_game_data_plant());
    }
    record.is_ladder = is_laddering;
    record.can_produce_sun = can_produce_sun;
    return record;
}

void PlantCell::load_game_data_plant_cell(const ResourceSaveGamePlantCell& record) {
    // The slot order of the record does not matter: a ground-level plant created later lifts the
    // containers together with the plants already in them. The third argument leaves out the
    // planting effect, and an entry that could not be planted is passed over.
    for (const auto& [slot, state] : record.plant_type_in_cell) {
        if (LawnPlant* plant = create_plant(state.plant_type, false, false, state.is_imitater_material))
            plant->load_game_data_plant(state);
    }
    if (record.is_ladder)
        be_ladder();
    if (record.can_produce_sun)
        can_produce_sun = true;
}

// A waiting imitater seed goes too, since it fills one of these entries. Blocking states are not
// reset here.
void PlantCell::clear_data_plant_cell() {
    for (PlacePlantInCell slot : ResourceSaveGamePlantCell::kSavedSlots) {
        if (LawnPlant* plant = plant_in(slot))
            plant->character_death_disappear();
    }
}

// The flag is set before the signal and stays on until the exit notice. one_plant_free and both
// state updates read it to decide whether the cell must be announced again.
void PlantCell::_on_mouse_entered() {
    is_mouse_in_ = true;
    cell_mouse_enter.emit(this);
}

void PlantCell::_on_mouse_exited() {
    is_mouse_in_ = false;
    cell_mouse_exit.emit(this);
}

void PlantCell::_on_pressed() {
    click_cell.emit(this);
}

}  // namespace lk::game

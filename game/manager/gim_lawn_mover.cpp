/*
 * Fills the battle's lanes with mowers, at the start from the scene's table or a round save, and
 * later by event for lanes that lost theirs. init_lawn_movers picks the flags,
 * create_all_lawn_movers walks the lanes, and create_lawn_mover builds one node and hands it to
 * lawn_mover_appear for the slide. Kinds, rest positions and weak references sit in three lists
 * indexed by lane, and replenish_lawn_mover rebuilds a lane from the first two. _ready has to run
 * before init_lawn_movers because it sets the scene that chooses the kinds; until then the front
 * lawn's table applies.
 */
#include "game/manager/gim_lawn_mover.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global_utils.h"
#include "game/core/packed_scene.h"
#include "game/main_game_item/lawn_mover/cellar_mower.h"
#include "game/main_game_item/lawn_mover/pool_cleaner.h"
#include "game/main_game_item/lawn_mover/roof_cleaner.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

namespace {

using Kind = GIM_LawnMover::E_LawnMoverType;

constexpr Kind kFront[] = {Kind::LawnMover, Kind::LawnMover, Kind::LawnMover, Kind::LawnMover,
                           Kind::LawnMover};
// The position in the row is the lane, so lanes 2 and 3 get pool cleaners and the other four lawn
// mowers.
constexpr Kind kBack[] = {Kind::LawnMover,   Kind::LawnMover, Kind::PoolCleaner,
                          Kind::PoolCleaner, Kind::LawnMover, Kind::LawnMover};
constexpr Kind kRoof[] = {Kind::RoofCleaner, Kind::RoofCleaner, Kind::RoofCleaner, Kind::RoofCleaner,
                          Kind::RoofCleaner};
constexpr Kind kCellar[] = {Kind::CellarCleaner, Kind::CellarCleaner, Kind::CellarCleaner,
                            Kind::CellarCleaner, Kind::CellarCleaner};
constexpr Kind kStair[] = {Kind::CellarCleaner, Kind::CellarCleaner};
constexpr Kind kGarage[] = {Kind::LawnMover, Kind::LawnMover, Kind::LawnMover, Kind::LawnMover};

}  // namespace

// The span views a constant array that lives as long as the program, so a caller may keep it. The
// empty span of the default case leaves create_all_lawn_movers with no mower to make.
std::span<const Kind> GIM_LawnMover::kinds_for(MainScenes scene) {
    switch (scene) {
        case MainScenes::MainGameFront:
            return kFront;
        case MainScenes::MainGameBack:
            return kBack;
        case MainScenes::MainGameRoof:
            return kRoof;
        case MainScenes::MainGameCellar:
            return kCellar;
        case MainScenes::MainGameStair:
            return kStair;
        case MainScenes::MainGameGarage:
            return kGarage;
        default:
            return {};
    }
}

void GIM_LawnMover::register_scenes(SceneLibrary& library) {
    auto add = [&library](Kind kind, auto make) {
        // The enumerator's number is the index into LawnMoverSecneMap, so the enum and the map
        // must keep the same order. A path the library already has is left alone, which lets this
        // run more than once on one library.
        const std::string path(LawnMoverSecneMap[size_t(kind)]);
        if (!library.has(path))
            library.register_scene(path, make);
    };
    add(Kind::LawnMover, [] { return std::make_unique<LawnMover>(); });
    add(Kind::PoolCleaner, [] { return std::make_unique<PoolCleaner>(); });
    add(Kind::RoofCleaner, [] { return std::make_unique<RoofCleaner>(); });
    add(Kind::CellarCleaner, [] { return std::make_unique<CellarMover>(); });
}

GameItemManager* GIM_LawnMover::game_item_manager() const {
    return dynamic_cast<GameItemManager*>(parent());
}

LawnMover* GIM_LawnMover::lawn_mover(int lane) const {
    return lane >= 0 && size_t(lane) < all_lawn_movers_.size() ? all_lawn_movers_[size_t(lane)].get()
                                                               : nullptr;
}

LawnMover* GIM_LawnMover::resting_lawn_mover(int lane) const {
    LawnMover* mower = lawn_mover(lane);
    return mower && !mower->is_moving() ? mower : nullptr;
}

void GIM_LawnMover::_ready() {
    if (const GameItemManager* items = game_item_manager(); items && items->game_para())
        game_scene_ = items->game_para()->game_sences;
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kReplenishLawnMover, this, "replenish_lawn_mover",
                       [this] { replenish_lawn_mover(); });
}

void GIM_LawnMover::init_lawn_movers() {
    const GameItemManager* items = game_item_manager();
    const ResourceLevelData* level = items ? items->game_para() : nullptr;
    if (!level || !level->save_game_data_main_game) {
        create_all_lawn_movers();
        return;
    }
    std::vector<bool> flags;
    const VariantMap& saved = level->save_game_data_main_game->lawn_mover_manager_data;
    if (auto found = saved.find(ResourceSaveGameMainGame::kIsHasAllLawnMover); found != saved.end()) {
        // The flags are read by position, one per lane, so an entry that is not a bool is stored
        // as false instead of being skipped; skipping it would shift the later lanes.
        if (const VariantList* list = found->second.get_list()) {
            for (const Variant& flag : *list)
                flags.push_back(flag.get_bool() && *flag.get_bool());
        }
    }
    // If the save lacks the key or holds an empty list, flags is empty here, and that means a full
    // set, not a lawn without mowers.
    create_all_lawn_movers(flags);
}

void GIM_LawnMover::create_all_lawn_movers(const std::vector<bool>& is_has_all_lawn_mover) {
    const std::span<const Kind> kinds = kinds_for(game_scene_);
    print_line("创建小推车, 小推车类型" + GlobalUtils::kinds_text(kinds));
    const GameItemManager* items = game_item_manager();
    const std::vector<Vector2> spawns = items ? items->lane_spawns() : std::vector<Vector2>{};
    const size_t lanes = spawns.size();
    // Only lanes with both a spawn point and a kind get a slot: 6 kinds on 5 lanes give 5 mowers,
    // and 2 kinds on 5 lanes give 2.
    const size_t count = std::min(lanes, kinds.size());
    if (lanes != kinds.size())
        print_error("小推车数量与僵尸行数量不一致: " + std::to_string(kinds.size()) + " mowers for " +
                    std::to_string(lanes) + " lanes; mowers go on the first " + std::to_string(count));
    all_lawn_movers_type_.assign(kinds.begin(), kinds.begin() + long(count));
    for (size_t i = 0; i < count; ++i) {
        const Vector2 at{GlobalXLawnMover, spawns[i].y};
        all_lawn_movers_global_pos_.push_back(at);
        // A list of flags shorter than the lanes leaves the others spent.
        const bool has =
            is_has_all_lawn_mover.empty() || (i < is_has_all_lawn_mover.size() && is_has_all_lawn_mover[i]);
        LawnMover* mower = has ? create_lawn_mover(int(i), kinds[i], at) : nullptr;
        // A spent lane stores a null reference rather than nothing, so that index and lane stay
        // equal. Flags {true, false} on five lanes give a mower on lane 0 and null on lanes 1 to
        // 4.
        all_lawn_movers_.emplace_back(mower);
    }
}

void GIM_LawnMover::replenish_lawn_mover() {
    // An empty list means no lane was set up yet, so there are no stored kinds or positions to
    // refill from and the full creation has to run.
    if (all_lawn_movers_.empty()) {
        create_all_lawn_movers();
        return;
    }
    for (size_t i = 0; i < all_lawn_movers_.size(); ++i) {
        if (is_idle(all_lawn_movers_[i].get()))
            continue;
        all_lawn_movers_[i] =
            create_lawn_mover(int(i), all_lawn_movers_type_[i], all_lawn_movers_global_pos_[i]);
    }
}

LawnMover* GIM_LawnMover::create_lawn_mover(int lane, E_LawnMoverType lawn_mover_type, Vector2 global_pos) {
    const GameItemManager* items = game_item_manager();
    MainGameManager* battle = items ? items->main_game() : nullptr;
    auto* container = battle ? battle->get_node_as<Node2D>(kContainer) : nullptr;
    if (!container) {
        print_error("lawn mowers: the battle has no container \"" + std::string(kContainer) + "\"");
        return nullptr;
    }
    // The unique_ptr owns the node until add_child takes it, so a scene that yields no LawnMover
    // is freed on the early return and its lane stays empty until the next replenish.
    std::unique_ptr<Node> node = PackedScene(LawnMoverSecneMap[size_t(lawn_mover_type)]).instantiate();
    auto* mower = dynamic_cast<LawnMover*>(node.get());
    if (!mower)
        return nullptr;
    mower->lane = lane;
    // Each lane has a band of 50 levels with its mower at 40 inside it: lane 0 draws at 40 and
    // lane 3 at 190, over the lanes before it.
    mower->set_z_index(lane * 50 + 40);
    // Turns the global rest point into the container's local one: with the container at x 5, a
    // rest point at 20 becomes 15. It must be set before lawn_mover_appear, which takes the
    // current position as the end of the slide.
    mower->set_position(global_pos - container->global_position());
    container->add_child(std::move(node));
    lawn_mover_appear(*mower);
    return mower;
}

void GIM_LawnMover::lawn_mover_appear(LawnMover& lawn_mover) {
    const double rest_x = lawn_mover.position().x;
    lawn_mover.set_position({rest_x - kAppearDistance, lawn_mover.position().y});
    if (Ref<Tween> slide = create_tween(&lawn_mover))
        slide->tween_value<double>(
            &lawn_mover, [&lawn_mover] { return lawn_mover.position().x; },
            [&lawn_mover](const double& x) {
                // Only x is animated; y is read again at each step, so a change of height during
                // the slide is kept.
                lawn_mover.set_position({x, lawn_mover.position().y});
            },
            rest_x, kAppearSeconds);
}

VariantMap GIM_LawnMover::get_save_game_data_lawn_mover_manager() const {
    VariantList flags;
    // One flag per lane in lane order, as init_lawn_movers reads them back. Mowers that are idle,
    // moving and gone save as true, false, false, so one under way counts as spent after a resume.
    for (const WeakRef<LawnMover>& mower : all_lawn_movers_)
        flags.push_back(Variant(is_idle(mower.get())));
    return {{std::string(ResourceSaveGameMainGame::kIsHasAllLawnMover), Variant(std::move(flags))}};
}

}  // namespace lk::game

/*
 * Connects level records with battle scenes: it reports the scene path a level plays in and
 * registers a builder under each such path. A builder stores only its scene key and its inputs, so
 * a layout file is read when that scene is first built or its layout first asked for. Opening a
 * level puts its record into Global before the path is returned. Within one build, cells, mowers,
 * falling suns, falling brains and zombie rows all take their measures from the same cached
 * layout, which keeps them lined up.
 */
#include "game/manager/main_game_scenes.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/global.h"
#include "game/fx/canvas_layer_effect.h"
#include "game/main_game_item/scenery/lava_field.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/main_game_item/scenery/splash.h"
#include "game/manager/background_manager.h"
#include "game/manager/brain_sun_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/day_suns_managner.h"
#include "game/manager/drop_item_manager.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace lk::game {

namespace {

constexpr MainScenes kBattleScenes[] = {MainScenes::MainGameFront, MainScenes::MainGameBack,
                                        MainScenes::MainGameRoof,  MainScenes::MainGameCellar,
                                        MainScenes::MainGameStair, MainScenes::MainGameGarage};

constexpr double kMowerInsetFromLawn = 15.0;
// Falling suns and brains keep this distance from the ends of their band.
constexpr double kSunInset = 30.0;
constexpr int kZombieSideColumns = 3;

// The two points are local to the slope node, so x starts at 0 while heights stay unshifted. A
// piece from x 100 to x 400 gives a.x = 0 and b.x = 300, and the node itself stands at x 100, y 0.
void add_slope(MainGameSlope& roof, const MainGameLayout& layout, const MainGameLayout::SlopePiece& piece) {
    const Vector2 a{0.0, piece.start_height};
    const Vector2 b{piece.end_x - piece.start_x, piece.end_height};
    auto* slope =
        roof.make_child<Slope>(a, b, layout.lawn_origin.y, layout.cell_size.y, int(layout.lanes.size()));
    slope->set_position({piece.start_x, 0.0});
}

// Returns a detached tree owned by the caller; the raw pointers used inside are borrowed from
// parents that already own their nodes.
std::unique_ptr<Node> build_battle(MainScenes scene, const BattleInterfaceMaker& make_interface,
                                   const CardPictures* card_pictures) {
    const MainGameLayout& layout = MainGameScenes::layout(scene);
    auto root = std::make_unique<MainGameManager>(make_interface, card_pictures);
    root->camera_2d()->set_position(MainGameCamera::kLawnView);
    Node* managers = root->manager();
    managers->add_child(std::make_unique<CardManager>());

    auto lawn = std::make_unique<PlantCellManager>();
    const int lanes = int(layout.lanes.size());
    for (int r = 0; r < lanes; ++r) {
        Node2D* row = lawn->plant_cells_root()->make_child<Node2D>("PlantCellRow" + std::to_string(r));
        // Columns are added from last to first, so a child index is not a column number: with 9
        // columns, child 0 is column 8 and child 8 is column 0.
        for (int c = layout.columns - 1; c >= 0; --c) {
            auto* cell = row->make_child<PlantCell>(layout.lanes[size_t(r)].cell_type, layout.cell_size);
            cell->set_position(layout.cell_position(r, c));
            // Difference between the cell's real y and the y an even grid would give it. With the
            // lawn at y 80 and cells 100 high, row 2 would be at 280; a cell placed at 255 gets
            // -25, and one exactly on the grid gets 0.
            cell->slope_rise = layout.cell_position(r, c).y - (layout.lawn_origin.y + r * layout.cell_size.y);
        }
    }
    managers->add_child(std::move(lawn));
    auto items = std::make_unique<GameItemManager>();
    // The mowers rest between the house and the lawn's first column.
    items->gim_lawn_mover().GlobalXLawnMover = layout.lawn_origin.x - kMowerInsetFromLawn;
    items->gim_brain().GlobalXBrain = layout.lawn_origin.x - kMowerInsetFromLawn;
    // Settings on `items` must come before this move, which leaves the pointer empty; the suns and
    // brains below follow the same order.
    managers->add_child(std::move(items));
    managers->add_child(std::make_unique<HandManager>());
    managers->add_child(std::make_unique<ZombieManager>());
    managers->add_child(std::make_unique<BackgroundManager>(layout));
    managers->add_child(std::make_unique<DropItemManager>());
    auto suns = std::make_unique<DaySunsManagner>();
    // Suns fall over the lawn.
    suns->sun_x_min = layout.lawn_origin.x + kSunInset;
    // With the lawn at x 40 and 9 columns of 80, this is 40 + 720 - 30 = 730, and the suns' left
    // limit is 70.
    const double suns_right = layout.lawn_origin.x + layout.cell_size.x * layout.columns - kSunInset;
    suns->sun_x_max = suns_right;
    managers->add_child(std::move(suns));
    auto brains = std::make_unique<BrainSunManager>();
    // Brains fall over the zombies' end of the lawn, its last kZombieSideColumns columns.
    brains->sun_x_min =
        layout.lawn_origin.x + layout.cell_size.x * (layout.columns - kZombieSideColumns) + kSunInset;
    // Shares the suns' right limit. On the same lawn the left limit is 40 + 80 * 6 + 30 = 550, so
    // brains fall between 550 and 730.
    brains->sun_x_max = suns_right;
    managers->add_child(std::move(brains));

    Node2D* rows = root->make_child<Node2D>(std::string(battle_nodes::kZombieRows));
    for (int r = 0; r < lanes; ++r) {
        const MainGameLayout::Lane& lane = layout.lanes[size_t(r)];
        // Row r reads the same lane entry as "PlantCellRow<r>", so one index names the same lane
        // in both branches.
        auto* row = rows->make_child<ZombieRow>("ZombieRow" + std::to_string(r), lane.row_type);
        row->zombie_create_position().set_position(lane.spawn);
    }
    root->add_child(std::make_unique<CanvasLayerEffect>());
    // The containers start empty. Three of the names come from the item classes' own constants, so
    // the two sides cannot drift apart.
    root->make_child<Node2D>(std::string(GIM_LawnMover::kContainer));
    root->make_child<Node2D>("Drops");
    root->make_child<Node2D>(std::string(GIM_Brain::kContainer));
    root->make_child<Node2D>(std::string(GIM_Other::kContainer));
    // A layout without slope pieces gets no slope node at all, so code that looks for one must
    // accept its absence.
    if (!layout.slopes.empty()) {
        auto* roof = root->make_child<MainGameSlope>();
        for (const MainGameLayout::SlopePiece& piece : layout.slopes)
            add_slope(*roof, layout, piece);
    }
    return root;
}

}  // namespace

const MainGameLayout& MainGameScenes::layout(MainScenes scene) {
    // Map entries keep their address when others are added, so a returned reference stays valid
    // while further scenes are loaded.
    static std::map<MainScenes, MainGameLayout> read;
    auto found = read.find(scene);
    if (found == read.end())
        found = read.emplace(scene, MainGameLayout::load(scene)).first;
    return found->second;
}

std::string MainGameScenes::open_level_file(const std::string& file) {
    Result<Ref<ResourceLevelData>> record = LevelDataCodec::load_file(file);
    if (!record) {
        print_error(record.error());
        return {};
    }
    // The file name goes along as the source, so a later error message names the file. A file that
    // fails to load never gets this far and leaves Global's record as it was.
    return open_level(*record, file);
}

std::string MainGameScenes::open_level(const Ref<ResourceLevelData>& record, std::string_view source) {
    Global* global = Global::singleton();
    if (!global || !record) {
        print_error(global ? "no level record to play" : "the game services are not running");
        return {};
    }
    // Global holds the record under its base type and shares its ownership; readers cast it back
    // with game_para_as.
    global->game_para = Ref<RefCounted>(record.get());
    const std::string* path = global->main_scene_registry().get_main_scene(record->game_sences);
    if (!path) {
        print_error(std::string(source) + ": game_sences names no battle scene");
        return {};
    }
    return *path;
}

void MainGameScenes::register_scenes(SceneLibrary& library, const BattleInterfaceMaker& make_interface,
                                     const CardPictures& card_pictures) {
    BackgroundManager::register_scenes(library);
    GameItemManager::register_scenes(library);
    DropItemManager::register_scenes(library);
    Splash::register_scene(library);
    LavaField::register_scene(library);
    // A registry of its own supplies the paths, so registering does not need a running Global.
    const MainSceneRegistry paths;
    for (MainScenes scene : kBattleScenes) {
        const std::string* path = paths.get_main_scene(scene);
        // A path already in the library keeps its builder, so a second call does not register the
        // battle scenes twice.
        if (path && !library.has(*path))
            library.register_scene(*path, [scene, make_interface, pictures = &card_pictures] {
                return build_battle(scene, make_interface, pictures);
            });
    }
}

}  // namespace lk::game

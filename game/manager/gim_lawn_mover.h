#pragma once
// GIM_LawnMover: the game item manager's helper for the lawn mowers, one per lane at the house end. The
// kind of each lane's mower comes from the battle scene (kinds_for); the mowers rest at x
// GlobalXLawnMover on their lane's spawn line, in the battle's container "LawnMovers", and slide in from
// 100 px further left in 0.5 s. "replenish_lawn_mover" gives every lane without an idle mower a new one
// (a level that had none gets a full set); a mower already under way runs on untracked until it frees
// itself. Mowers are not renewed between rounds.
//
// A round save keeps, per lane, whether its mower is still there and idle ("is_has_all_lawn_mover"); a
// battle resumed from it makes mowers only where that is true. A flags list shorter than the lanes leaves
// the missing lanes spent; a battle scene whose lane count is not its row of the table is reported and
// gets mowers on the lanes both have.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/lawn_mowers.h"
#include "game/core/main_scene_registry.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"

namespace lk::game {

class GameItemManager;

class GIM_LawnMover : public Node, public LawnMowers {
  public:
    enum class E_LawnMoverType { LawnMover = 0, PoolCleaner = 1, RoofCleaner = 2, CellarCleaner = 3 };
    static constexpr std::array<std::string_view, 4> LawnMoverSecneMap = {
        "scenes/item/game_scenes_item/lawn_mover/lawn_mower",
        "scenes/item/game_scenes_item/lawn_mover/pool_cleaner",
        "scenes/item/game_scenes_item/lawn_mover/roof_cleaner",
        "scenes/item/game_scenes_item/lawn_mover/cellar_mower",
    };
    static constexpr std::string_view kContainer = "LawnMovers";
    static constexpr double kAppearDistance = 100.0;
    static constexpr double kAppearSeconds = 0.5;

    GIM_LawnMover() : Node("GIM_LawnMover") {}

    // The mower kind of each lane of a battle scene, lane 0 first; empty for a screen that is no battle.
    static std::span<const E_LawnMoverType> kinds_for(MainScenes scene);
    // Registers the four mower scenes.
    static void register_scenes(SceneLibrary& library);

    // A setting of the battle scene: the global x at which the mowers rest.
    double GlobalXLawnMover = 20.0;

    const std::vector<WeakRef<LawnMover>>& all_lawn_movers() const { return all_lawn_movers_; }
    const std::vector<Vector2>& all_lawn_movers_global_pos() const { return all_lawn_movers_global_pos_; }
    // The mower of a lane while it exists, else null.
    LawnMover* lawn_mover(int lane) const override;
    LawnMover* resting_lawn_mover(int lane) const override;
    double mower_rest_x() const override { return GlobalXLawnMover; }

    void _ready() override;

    void init_lawn_movers();
    void create_all_lawn_movers(const std::vector<bool>& is_has_all_lawn_mover = {});
    void replenish_lawn_mover();
    LawnMover* create_lawn_mover(int lane, E_LawnMoverType lawn_mover_type, Vector2 global_pos);
    void lawn_mover_appear(LawnMover& lawn_mover);
    VariantMap get_save_game_data_lawn_mover_manager() const;

  private:
    GameItemManager* game_item_manager() const;
    static bool is_idle(const LawnMover* mower) { return mower && !mower->is_moving(); }

    MainScenes game_scene_ = MainScenes::MainGameFront;
    std::vector<E_LawnMoverType> all_lawn_movers_type_;
    std::vector<Vector2> all_lawn_movers_global_pos_;
    std::vector<WeakRef<LawnMover>> all_lawn_movers_;
};

}  // namespace lk::game

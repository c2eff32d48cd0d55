#pragma once
// GameItemManager: the battle's sub-manager for what stands on the lawn besides plants and zombies. Its
// helpers keep the brains of the zombie-side mode (GIM_Brain), the lawn mowers (GIM_LawnMover) and the
// wall-nut bowling stripe (GIM_Other). init_manager makes the brains in the zombie-side mode, the mowers
// when the level has them (from the round save when the battle resumes one) and the stripe; a new round
// brings new brains, while the mowers are not renewed. A level with is_hammer gets the hammer cursor.
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/main_game_item/hammer/hammer.h"
#include "game/manager/gim_brain.h"
#include "game/manager/gim_lawn_mover.h"
#include "game/manager/gim_other.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class GameItemManager : public MainGameSubManager {
  public:
    GameItemManager();

    // Registers the scenes of the items it makes.
    static void register_scenes(SceneLibrary& library);

    GIM_Brain& gim_brain() const { return *gim_brain_; }
    GIM_LawnMover& gim_lawn_mover() const { return *gim_lawn_mover_; }
    GIM_Other& gim_other() const { return *gim_other_; }
    // The hammer of a level with is_hammer, or null.
    Hammer* hammer() const { return hammer_.get(); }
    // The global spawn point of every lane of the battle ("ZombieRows"), lane 0 first.
    std::vector<Vector2> lane_spawns() const;

    void init_manager() override;
    // The next round of a multi-round battle is being prepared.
    void start_next_game_game_item_manager_update();

  private:
    GIM_Brain* gim_brain_;
    GIM_LawnMover* gim_lawn_mover_;
    GIM_Other* gim_other_;
    WeakRef<Hammer> hammer_;
};

}  // namespace lk::game

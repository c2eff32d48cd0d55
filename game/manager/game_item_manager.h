#pragma once
// GameItemManager: the battle's sub-manager for what stands on the lawn besides plants and zombies. Its
// helper GIM_LawnMover keeps the lawn mowers. init_manager makes them when the level has mowers (from
// the round save when the battle resumes one); between rounds nothing of them is renewed.
#include "engine/scene/scene_library.h"
#include "game/manager/gim_lawn_mover.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class GameItemManager : public MainGameSubManager {
  public:
    GameItemManager();

    // Registers the scenes of the items it makes.
    static void register_scenes(SceneLibrary& library);

    GIM_LawnMover& gim_lawn_mover() const { return *gim_lawn_mover_; }

    void init_manager() override;

  private:
    GIM_LawnMover* gim_lawn_mover_;
};

}  // namespace lk::game

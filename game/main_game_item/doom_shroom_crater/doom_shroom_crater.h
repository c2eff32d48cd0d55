#pragma once
// DoomShroomCrater: the hole a blast leaves in a lawn cell. It holds six pictures (0 and 1 for grass,
// 2 and 3 for pool, 4 and 5 for roof), each in two stages: the fresh hole, then the hole filling up.
// init_crater shows one picture's first stage for time / 2 s and its second for time / 2 s (whole
// seconds, rounded down) on a game-time timer, so the crater waits while the game is paused; then it
// ends the cell's crater and frees itself. Calling init_crater again restarts it with the new picture and
// time. It is added to its cell before it is started.
#include <array>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/timer.h"

namespace lk::game {

class PlantCell;

class DoomShroomCrater : public Node2D {
  public:
    static constexpr int kPictureCount = 6;
    // Each stage lasts at least a second, so a crater never ends in the frame it was made.
    static constexpr int kMinTime = 2;

    DoomShroomCrater();

    // A picture outside 0 to 5 is reported and shows picture 0; a time below kMinTime is reported and
    // raised to it.
    void init_crater(int cell_type, PlantCell& plant_cell, int time);

    int picture() const { return picture_; }
    // 1 or 2 while running; 0 before the start.
    int stage() const { return stage_; }
    // The time left in the current stage.
    double stage_time_left() const { return timer_->time_left(); }

    // The builder of SceneRegistry::DOOM_SHROOM_CRATER.
    static void register_scene(SceneLibrary& library);

  private:
    void show_stage();
    void _on_stage_timeout();

    std::array<Node2D*, kPictureCount> pictures_{};
    std::array<std::array<Node2D*, 2>, kPictureCount> stages_{};
    Timer* timer_ = nullptr;
    WeakRef<PlantCell> plant_cell_;
    int picture_ = 0;
    int stage_ = 0;
    double stage_time_ = 0.0;
};

}  // namespace lk::game

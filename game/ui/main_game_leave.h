#pragma once
// MainGameLeave: leaving a running battle through its menus. Both ways publish
// "change_is_mouse_visibel_on_hammer" with true, clear every pause reason, put the game speed back to
// 1.0 and the zombie rate to 1 and clear the music's drum stream. Restarting also deletes the level's
// round save (a multi-round level starts again from its first round), reloads the battle scene and
// reads the early-progress marker again; returning keeps the round save and opens the start menu (the
// first screen the program has, while no start menu is registered).
namespace lk {
class SceneTree;
}

namespace lk::game {

class MainGameLeave {
  public:
    static void restart(SceneTree& tree);
    static void return_main_menu(SceneTree& tree);

  private:
    static void reset_battle_state();
};

}  // namespace lk::game

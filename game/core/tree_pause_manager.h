#pragma once
// TreePauseManager: decides whether the game is paused. Independent reasons may hold it still at the same
// time; the scene tree is paused exactly while at least one reason is set. A reason is a flag, not a
// counter. Every recomputation prints "暂停游戏" (paused) or "继续游戏" (running), also when nothing
// changed. A process-wide service; no reason is set at start-up, and a change of screen clears none.
#include <array>

#include "engine/core/node.h"
#include "game/core/instance_slot.h"

namespace lk::game {

class TreePauseManager : public Node {
  public:
    enum class E_PauseFactor { Menu = 0, GameOver = 1, ReChooseCard = 2 };

    TreePauseManager();

    static TreePauseManager* singleton() { return InstanceSlot<TreePauseManager>::get(); }

    void start_tree_pause(E_PauseFactor factor);
    void end_tree_pause(E_PauseFactor factor);
    // Forgets every reason; the game runs.
    void end_tree_pause_clear_all_pause_factors();

    bool is_pause_factor_set(E_PauseFactor factor) const { return curr_pause_factor_[size_t(factor)]; }

  private:
    void update_pause();

    std::array<bool, 3> curr_pause_factor_{};
    InstanceSlot<TreePauseManager> instance_{this};
};

}  // namespace lk::game

/*
 * Recomputes the scene tree's pause state from a set of flags after each change; the start, end
 * and clear methods all finish in update_pause, the one place that touches the tree.
 */
#include "game/core/tree_pause_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"

namespace lk::game {

TreePauseManager::TreePauseManager() : Node("TreePauseManager") {
    set_process_mode(ProcessMode::Always);
}

void TreePauseManager::start_tree_pause(E_PauseFactor factor) {
    curr_pause_factor_[size_t(factor)] = true;
    update_pause();
}

void TreePauseManager::end_tree_pause(E_PauseFactor factor) {
    curr_pause_factor_[size_t(factor)] = false;
    update_pause();
}

void TreePauseManager::end_tree_pause_clear_all_pause_factors() {
    curr_pause_factor_.fill(false);
    update_pause();
}

void TreePauseManager::update_pause() {
    const bool paused = std::ranges::any_of(curr_pause_factor_, [](bool set) { return set; });
    // Flags changed outside the tree take effect only at the next change made inside it.
    LK_FAIL_COND(!is_inside_tree(), "the pause manager is not in the tree; the reasons are kept");
    tree()->set_paused(paused);
    print_line(paused ? "暂停游戏" : "继续游戏");
}

}  // namespace lk::game

#pragma once
// GIM_Brain: the game item manager's helper for the brains of the zombie-side mode: one per lane at x
// GlobalXBrain on the lane's spawn line, in the battle's container "BrainOnZombieMode". When the last
// brain of a round dies, "create_trophy" goes out once with that brain's global position.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/main_game_item/brain_on_zombie_mode/brain_on_zombie_mode.h"

namespace lk::game {

class GameItemManager;

class GIM_Brain : public Node {
  public:
    static constexpr std::string_view kContainer = "BrainOnZombieMode";

    GIM_Brain() : Node("GIM_Brain") {}

    // A setting of the battle scene: the global x of every brain.
    double GlobalXBrain = 20.0;

    const std::vector<WeakRef<BrainOnZombieMode>>& curr_brain() const { return curr_brain_; }
    int curr_brain_num() const { return curr_brain_num_; }

    void create_all_brain_on_zombie_mode();
    // The lane's new brain; null (reported) when the battle has no container or no lawn row for it.
    BrainOnZombieMode* _create_one_brain(int lane);
    void _on_brain_death(BrainOnZombieMode& brain);

  private:
    GameItemManager* game_item_manager() const;

    std::vector<WeakRef<BrainOnZombieMode>> curr_brain_;
    int curr_brain_num_ = 0;
};

}  // namespace lk::game

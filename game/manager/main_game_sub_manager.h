#pragma once
// MainGameSubManager: the base of the battle's sub-managers (cards, plant cells, game items, hand,
// zombies, background, drops, day suns). When it enters the tree it takes the running battle root and
// its level record; the root calls init_manager of each sub-manager once, in its fixed order.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class MainGameManager;

class MainGameSubManager : public Node {
  public:
    using Node::Node;

    virtual void init_manager() = 0;

    // The level record of the battle, or null when the battle has none.
    ResourceLevelData* game_para() const { return game_para_.get(); }
    // The battle root that was running when this manager entered the tree, or null.
    MainGameManager* main_game() const;

    void _enter_tree() override;

  protected:
    // Whether the battle resumes a saved round of a multi-round level.
    bool is_save_game_data_on_init() const;

  private:
    WeakRef<MainGameManager> main_game_;
    Ref<ResourceLevelData> game_para_;
};

}  // namespace lk::game

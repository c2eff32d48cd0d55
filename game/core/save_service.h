#pragma once
// SaveService: the current profile's progress file "GlobalSaveGame.json" and the autosave, a child
// service of Global. This is the interface start-up uses; the implementation is its own class.
#include "engine/core/node.h"

namespace lk::game {

class SaveService : public Node {
  public:
    SaveService() : Node("SaveService") {}

    // Replaces the progress in memory by the current profile's file; nothing without a current profile.
    virtual void load_global_game_data() = 0;
    // Starts a repeating save every interval seconds, once; its ticks skip while no profile is current.
    virtual void start_autosave(double interval) = 0;
};

}  // namespace lk::game

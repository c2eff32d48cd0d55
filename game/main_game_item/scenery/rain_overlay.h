#pragma once
// RainOverlay: the base of the weather drawn over the lawn (rain, storm). It lets the pointer through
// and runs the rain sound while it is in a running battle.
#include <string>

#include "engine/ui/control.h"

namespace lk::game {

class RainOverlay : public Control {
  public:
    explicit RainOverlay(std::string name);

    void _enter_tree() override;
    void _exit_tree() override;
};

}  // namespace lk::game

#pragma once
// ConfigService: the current profile's settings "config.ini" (volumes and gameplay switches), a child
// service of Global. This is the interface start-up uses; the implementation is its own class.
#include "engine/core/node.h"

namespace lk::game {

class ConfigService : public Node {
  public:
    ConfigService() : Node("ConfigService") {}

    // Reads the current profile's settings, sets the bus volumes and the switches, and publishes
    // "on_config_update"; nothing without a current profile.
    virtual void load_and_apply_config() = 0;
};

}  // namespace lk::game

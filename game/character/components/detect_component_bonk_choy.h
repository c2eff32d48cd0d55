#pragma once
// DetectComponentBonkChoy: the detector of the bonk choy, with the squash's rule: a zombie that carries
// is_trigger_squash_pos_judge counts only once it has passed the plant towards the house.
#include <string>

#include "game/character/components/detect_component_squash.h"

namespace lk::game {

class DetectComponentBonkChoy : public DetectComponentSquash {
  public:
    explicit DetectComponentBonkChoy(std::string name = "DetectComponent")
        : DetectComponentSquash(std::move(name)) {}
};

}  // namespace lk::game

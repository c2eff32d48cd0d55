#pragma once
// DetectComponentSquash: the detector of the squash. A zombie that carries is_trigger_squash_pos_judge
// counts only once its global x is smaller than the plant's (it has passed the plant towards the
// house); other zombies count anywhere in the rays. A zombie that counts becomes the target at once.
#include <string>

#include "game/character/components/detect_component.h"

namespace lk::game {

class DetectComponentSquash : public DetectComponent {
  public:
    explicit DetectComponentSquash(std::string name = "DetectComponent") : DetectComponent(std::move(name)) {}

    bool _judge_enemy_is_can_be_attack(Character000Base* enemy) override;
};

}  // namespace lk::game

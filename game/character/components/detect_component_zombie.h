#pragma once
// DetectComponentZombie: the zombies' detector. An overlapping brain is taken at once, whatever its
// lane and whichever item bit is set (a non-zero is_detect_items is still needed to see the item
// layer); other items are passed over. A plant that passes the filter is replaced by its cell's Shell
// plant, else its Norm plant, else its floating plant (no status test), else itself, and its death is
// watched; a zombie target is not. A fleeing zombie still bites a coriander.
#include <string>

#include "game/character/components/detect_component.h"

namespace lk::game {

class DetectComponentZombie : public DetectComponent {
  public:
    explicit DetectComponentZombie(std::string name = "DetectComponent") : DetectComponent(std::move(name)) {}

    bool judge_is_have_enemy() override;

  private:
    Character000Base* target_of(Character000Base& enemy) const;
};

}  // namespace lk::game

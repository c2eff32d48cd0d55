#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

Zombie000Base::Zombie000Base(std::string name, ZombieType zombie_type)
    : Character000Base(std::move(name)), zombie_type(zombie_type) {}

void Zombie000Base::update_lane(int new_lane) {
    lane = new_lane;
    signal_lane_update.emit();
}

void Zombie000Base::move_y_zombie(double move_y) {
    set_position({position().x, position().y + move_y});
}

}  // namespace lk::game

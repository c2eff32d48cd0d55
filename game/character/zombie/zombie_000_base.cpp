#include "game/character/zombie/zombie_000_base.h"

#include "game/character/components/move_component.h"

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

MoveComponent* Zombie000Base::move_component() const {
    if (MoveComponent* found = move_component_.get())
        return found;
    MoveComponent* found = get_node_as<MoveComponent>("%MoveComponent");
    move_component_ = found;
    return found;
}

void Zombie000Base::update_move_dir_y_correct(Vector2 direction) {
    if (MoveComponent* move = move_component())
        move->set_move_dir_y_correct_slope(direction);
}

void Zombie000Base::start_climbing_ladder() {
    if (MoveComponent* move = move_component())
        move->start_ladder();
}

}  // namespace lk::game

/*
 * Sends each way of setting off the bomb through bomb_once, which holds the once-only check and
 * calls the hooks for picture and hits. judge_death_bomb adds just the test of its setting, so a
 * bomb that has already gone off stays quiet when its owner dies.
 */
#include "game/character/components/bomb_component_base.h"

#include "game/character/character_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

void BombComponentBase::bomb_once() {
    if (!is_enabling() || is_bomb_)
        return;
    // Set before the hooks and the signal, so a blast that leads back here, for instance through
    // the owner's death, does not go off again.
    is_bomb_ = true;
    if (SoundManager* sounds = SoundManager::singleton())
        sounds->play_character_SFX(bomb_sfx);
    _start_bomb_fx();
    _bomb_all_enemy();
    signal_bomb_once.emit();
}

void BombComponentBase::judge_death_bomb() {
    if (is_auto_bomb_in_death)
        bomb_once();
}

void BombComponentBase::update_component_y(double y) {
    set_position(position() + Vector2{0.0, y});
    if (Area2D* area = bomb_area())
        area->set_position(area->position() - Vector2{0.0, y});
}

Area2D* BombComponentBase::bomb_area() const {
    return get_node_as<Area2D>("Area2DBomb");
}

int BombComponentBase::owner_lane() const {
    const auto* character = dynamic_cast<const Character000Base*>(owner());
    return character ? character->lane : -1;
}

bool BombComponentBase::judge_lane(int lane) const {
    if (bomb_lane < 0)
        return true;
    const int own = owner_lane();
    // With the owner in lane 2 and bomb_lane 1, lanes 1 to 3 pass; with bomb_lane 0 only lane 2
    // does.
    return own - bomb_lane <= lane && lane <= own + bomb_lane;
}

void BombComponentBase::_start_bomb_fx() {
    Node* effect = get_node("BombEffect");
    if (effect && effect->has_method("activate_bomb_effect"))
        effect->call("activate_bomb_effect");
}

}  // namespace lk::game

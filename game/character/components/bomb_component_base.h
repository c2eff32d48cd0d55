#pragma once
// BombComponentBase: an explosion that a plant, a projectile or a zombie sets off at most once in its
// life. The base keeps the once-only rule, the sound and the settings that say whom a blast reaches;
// its kinds say what the blast does (_bomb_all_enemy) and how it looks (_start_bomb_fx). bomb_once and
// judge_death_bomb do nothing while the component is disabled, once it has gone off, and (the latter)
// when the owner's death is not to set it off. A bomb that goes off plays bomb_sfx as a character sound,
// starts its picture, hits, and emits signal_bomb_once, in that order.
//
// Children, by name, both optional: "Area2DBomb", the blast area (shape and mask set by the scene), and
// "BombEffect", the picture, started through its "activate_bomb_effect" method. The owner is the scene's
// root; its lane is needed only when bomb_lane is 0 or more. Game thread.
#include <string>

#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class BombComponentBase : public ComponentNormBase {
  public:
    explicit BombComponentBase(std::string name = "BombComponent") : ComponentNormBase(std::move(name)) {}

    // Settings of the scene.
    int bomb_lane = -1;  // -1: every lane the area reaches; n: lanes within n of the owner's
    int bomb_value = 1800;
    bool is_cherry_bomb = true;  // a zombie killed by it shows the burnt death
    bool is_auto_bomb_in_death = true;
    int can_attack_plant_status = 15;
    int can_attack_zombie_status = 1;
    std::string bomb_sfx = "CherryBomb";

    bool is_bomb() const { return is_bomb_; }

    // Sets the bomb off now, if it may.
    void bomb_once();
    // Sets it off when the owner's death is to (is_auto_bomb_in_death).
    void judge_death_bomb();
    // Moves the component down by y and its blast area up by as much, so the area stays in place.
    void update_component_y(double y);

    Area2D* bomb_area() const;
    // The owner's lane; -1 when the owner is no character.
    int owner_lane() const;
    // Whether a target in `lane` is within bomb_lane of the owner.
    bool judge_lane(int lane) const;

    Signal<> signal_bomb_once;

  protected:
    // Starts the child "BombEffect", when there is one.
    virtual void _start_bomb_fx();
    virtual void _bomb_all_enemy() {}

  private:
    bool is_bomb_ = false;
};

}  // namespace lk::game

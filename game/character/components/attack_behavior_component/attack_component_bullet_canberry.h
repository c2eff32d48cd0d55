#pragma once
// AttackComponentBulletCanberry: the cranberry pult's lobbing. Before each throw its clip calls
// random_choose_bomb_or_bullet: below p_bomb the shell is the poison bomb, otherwise a berry, and the
// cup shows which (the rig's parts "Cranberry_preview_bomb" and "Cranberry_shell"). The throw is
// the base one.
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"

namespace lk::game {

class AttackComponentBulletCanberry : public AttackComponentBulletPultBase {
  public:
    static constexpr std::string_view kChoose = "random_choose_bomb_or_bullet";

    AttackComponentBulletCanberry();

    double p_bomb = 0.25;
    WeakRef<Node2D> preview_bomb;
    WeakRef<Node2D> preview_berry;

    void random_choose_bomb_or_bullet();
};

}  // namespace lk::game

#pragma once
// AttackComponentBulletCorn: the corn pult's lobbing. Before each throw its clip calls
// random_choose_butter_or_corn: below p_butter the shell is butter and the butter shows in the plant's
// cup (sprite_2d_butter_in_body), otherwise a kernel. The throw is the base one; then the butter hides.
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"

namespace lk::game {

class AttackComponentBulletCorn : public AttackComponentBulletPultBase {
  public:
    static constexpr std::string_view kChoose = "random_choose_butter_or_corn";

    AttackComponentBulletCorn();

    double p_butter = 0.5;
    WeakRef<Node2D> sprite_2d_butter_in_body;

    void random_choose_butter_or_corn();
    void _shoot_bullet() override;
};

}  // namespace lk::game

#pragma once
// BulletMovementBase: the flight model of a flying projectile, its child "MovementComponent". The
// projectile calls physics_process_bullet_move once per physics frame; it moves the projectile by one
// step and answers whether the flight goes on. The base moves nothing and answers true.
#include <string>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class Bullet000NormBase;

class BulletMovementBase : public Node2D {
  public:
    explicit BulletMovementBase(std::string name = "MovementComponent") : Node2D(std::move(name)) {}

    // The owner projectile, taken when the component enters the tree (null before).
    Bullet000NormBase* bullet() const { return bullet_.get(); }

    virtual bool physics_process_bullet_move(double delta);

    void _enter_tree() override;

  private:
    WeakRef<Bullet000NormBase> bullet_;
};

}  // namespace lk::game

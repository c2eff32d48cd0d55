#pragma once
// Bullet000Base: the root of every projectile scene. It knows the projectile's kind and the side that
// fired it (only Plant and Zombie occur), and the two drawing children every projectile scene has: the
// ground shadow "BulletShadow" and the drawing root "Body". Flying projectiles derive from
// Bullet000NormBase; aimed shells derive from this class directly.
#include <string>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/core/bullet_registry.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class Bullet000Base : public Node2D {
  public:
    explicit Bullet000Base(std::string name);

    BulletType bullet_type = BulletType::Null;
    CharacterType bullet_camp = CharacterType::Plant;

    // The scene's children (null when the scene lacks one).
    Node2D* bullet_shadow() const;
    Node2D* body() const;

  private:
    mutable WeakRef<Node2D> bullet_shadow_;
    mutable WeakRef<Node2D> body_;
};

}  // namespace lk::game

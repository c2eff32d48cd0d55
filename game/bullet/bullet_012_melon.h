#pragma once
// Bullet012Melon: the melon, a lobbed shell whose hit splashes the characters around the struck one
// (its "SpatterComponent"), within the splash's lanes of its own lane; a landing splashes everybody in
// the area. The winter melon adds its slowing to the same splash.
#include <string>

#include "game/bullet/bullet_000_parabola_base.h"

namespace lk::game {

class SpatterComponent;

class Bullet012Melon : public Bullet000ParabolaBase {
  public:
    explicit Bullet012Melon(std::string name = "Bullet012Melon") : Bullet000ParabolaBase(std::move(name)) {}

    SpatterComponent* spatter_component() const;

  protected:
    void after_hit(Character000Base* enemy) override;
};

}  // namespace lk::game

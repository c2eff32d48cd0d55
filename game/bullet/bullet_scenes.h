#pragma once
// BulletScenes: the builders of the flying projectile kinds (straight, lobbed and homing), under their
// scene paths of the projectile registry. Every kind is built the same way, from its entry in
// res/data/bullets/bullets.json (a lobbed or homing kind's flight is its movement component, its shadow
// kept on the ground by the projectile, its attack box on the other side's hurt boxes):
//
//   <kind's class>          the root, with the kind's numbers
//   ├── Body                the drawing root, turned to the flight direction; "Sprite" (and "Flame")
//   ├── BulletShadow        the shadow on the ground below it
//   ├── Area2DAttack        the attack box on the hurt boxes of the other side and the roof slopes
//   ├── BulletEffect        the hit effect, hidden until the hit
//   ├── MovementComponent   its flight
//   ├── SpatterComponent    kinds that splash: the splash area "Area2DSpatter"
//   └── BodyAnimation       the burning pea: its body's flicker
//
// A kind's pictures and animation clips are loaded once and shared by all its projectiles.
#include "engine/scene/scene_library.h"

namespace lk::game {

class BulletScenes {
  public:
    static void register_scenes(SceneLibrary& library);
};

}  // namespace lk::game

#pragma once
// BulletRegistry: the projectile kinds with the scene each shooter-fired kind is built from, and the
// damage modes every hit carries. A child service of Global; its tables are constants.
#include <array>
#include <cstdint>

#include "engine/core/node.h"
#include "game/core/packed_scene.h"

namespace lk::game {

// No kind has a value from 25 to 998: the gloom projectile is 999. The bowling kinds name the rolling
// nuts, which set themselves rolling and have no scene here.
enum class BulletType : int32_t {
    Null = 0,
    Bullet001Pea = 1,
    Bullet002PeaSnow = 2,
    Bullet003Puff = 3,
    Bullet004Fume = 4,
    Bullet005PuffLongTime = 5,
    Bullet006PeaFire = 6,
    Bullet007Cactus = 7,
    Bullet008Star = 8,
    Bullet009Cabbage = 9,
    Bullet010Corn = 10,
    Bullet011Butter = 11,
    Bullet012Melon = 12,
    Bullet013Basketball = 13,
    Bullet014CattailBullet = 14,
    Bullet015WinterMelon = 15,
    Bullet016CobCannon = 16,
    Bullet017Cranberry_bullet = 17,
    Bullet018Cranberry_Bomb = 18,
    Bullet019Brave_Puff = 19,
    Bullet020PassionFruitBullet = 20,
    Bullet021SnowQueenBullet = 21,
    Bullet022SnowFumeBullet = 22,
    Bullet023Grass = 23,
    Bullet024Banana = 24,
    Bullet999GloomFume = 999,
    Bullet1001Bowling = 1001,
    Bullet1002BowlingBomb = 1002,
    Bullet1003BowlingBig = 1003,
};

// How a hit passes a zombie's armour layers (plants lose the value whatever the mode).
enum class AttackMode {
    Norm = 0,          // the shield absorbs first, then the head armour, then the body
    Penetration = 1,   // the shield loses the value without absorbing it
    Real = 2,          // skips the shield
    BowlingFront = 3,  // a rolling nut: fixed losses
    BowlingSide = 4,   // a rolling nut bouncing on across the lanes
    Hammer = 5,        // the whack-a-zombie hammer
    Ponsined = 6,      // poison: like Real, without the armoured zombie's reduction
};

struct BulletTypeRow {
    BulletType kind;
    PackedScene scene;
};

class BulletRegistry : public Node {
  public:
    BulletRegistry() : Node("BulletRegistry") {}

    // Kinds 1 to 24 and 999; Null and the bowling kinds have no row.
    static const std::array<BulletTypeRow, 25> BulletTypeMap;

    // The kind's scene; an empty scene, silently, for a kind without a row.
    PackedScene get_bullet_scenes(BulletType bullet_type) const;
};

}  // namespace lk::game

/*
 * Maps a projectile kind to the scene it is built from. The table is laid out so that the lookup
 * needs no search: kinds 1 to 24 are found by position and kind 999 as the last row. Table order
 * and lookup therefore depend on each other and must be changed together.
 */
#include "game/core/bullet_registry.h"

namespace lk::game {

// The row of kind n (1 to 24) must stand at position n - 1, and the gloom row must stay last. The
// paths are written out because they follow no strict pattern: kind 22 has bullet_022_snow_fume,
// but kind 23 has bullet_23_grass.
const std::array<BulletTypeRow, 25> BulletRegistry::BulletTypeMap = {{
    {BulletType::Bullet001Pea, PackedScene("scenes/bullet/bullet_001_pea")},
    {BulletType::Bullet002PeaSnow, PackedScene("scenes/bullet/bullet_002_pea_snow")},
    {BulletType::Bullet003Puff, PackedScene("scenes/bullet/bullet_003_puff")},
    {BulletType::Bullet004Fume, PackedScene("scenes/bullet/bullet_004_fume")},
    {BulletType::Bullet005PuffLongTime, PackedScene("scenes/bullet/bullet_005_puff_long_time")},
    {BulletType::Bullet006PeaFire, PackedScene("scenes/bullet/bullet_006_pea_fire")},
    {BulletType::Bullet007Cactus, PackedScene("scenes/bullet/bullet_007_cactus")},
    {BulletType::Bullet008Star, PackedScene("scenes/bullet/bullet_008_star")},
    {BulletType::Bullet009Cabbage, PackedScene("scenes/bullet/bullet_009_cabbage")},
    {BulletType::Bullet010Corn, PackedScene("scenes/bullet/bullet_010_corn")},
    {BulletType::Bullet011Butter, PackedScene("scenes/bullet/bullet_011_butter")},
    {BulletType::Bullet012Melon, PackedScene("scenes/bullet/bullet_012_melon")},
    {BulletType::Bullet013Basketball, PackedScene("scenes/bullet/bullet_013_basketball")},
    {BulletType::Bullet014CattailBullet, PackedScene("scenes/bullet/bullet_014_cattail_bullet")},
    {BulletType::Bullet015WinterMelon, PackedScene("scenes/bullet/bullet_015_winter_melon")},
    {BulletType::Bullet016CobCannon, PackedScene("scenes/bullet/bullet_016_cob_cannon")},
    {BulletType::Bullet017Cranberry_bullet, PackedScene("scenes/bullet/bullet_017_cranberry")},
    {BulletType::Bullet018Cranberry_Bomb, PackedScene("scenes/bullet/bullet_018_cranberry_bomb")},
    {BulletType::Bullet019Brave_Puff, PackedScene("scenes/bullet/bullet_019_brave_puff")},
    {BulletType::Bullet020PassionFruitBullet, PackedScene("scenes/bullet/bullet_020_passion_fruit_bullet")},
    {BulletType::Bullet021SnowQueenBullet, PackedScene("scenes/bullet/bullet_021_pea_snow_queen")},
    {BulletType::Bullet022SnowFumeBullet, PackedScene("scenes/bullet/bullet_022_snow_fume")},
    {BulletType::Bullet023Grass, PackedScene("scenes/bullet/bullet_23_grass")},
    {BulletType::Bullet024Banana, PackedScene("scenes/bullet/bullet_24_banana")},
    {BulletType::Bullet999GloomFume, PackedScene("scenes/bullet/bullet_999_gloom_shroom")},
}};

PackedScene BulletRegistry::get_bullet_scenes(BulletType bullet_type) const {
    const int v = static_cast<int>(bullet_type);
    // Bullet007Cactus (7) reads position 6. The bounds keep Null (0) from giving position -1 and
    // the bowling kinds from reading past the end. A new kind 25 needs its row before the gloom
    // row and the upper bound raised.
    if (v >= 1 && v <= 24)
        return BulletTypeMap[size_t(v - 1)].scene;
    if (bullet_type == BulletType::Bullet999GloomFume)
        return BulletTypeMap.back().scene;
    return {};
}

}  // namespace lk::game

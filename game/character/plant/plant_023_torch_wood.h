#pragma once
// Plant023TorchWood: the torchwood. A projectile that flies through its area "Area2DUpBullet" and may be
// changed (is_can_up) leaves it as the next kind of bullet_upgrade_data: a snow-queen shot becomes a snow
// pea, a snow pea a pea, a pea a fire pea. The new projectile takes the old one's flight (lane, place,
// direction, target sets), joins the projectile container at the end of the frame and is not changed
// again by this torchwood while it is still inside; a fire pea, or any kind not in the table, passes
// unchanged. Two torchwoods in a row thus turn a snow pea into a fire pea. Game thread.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "game/character/plant/plant_000_base.h"
#include "game/core/bullet_registry.h"

namespace lk::game {

class Bullet000NormBase;

class Plant023TorchWood : public Plant000Base {
  public:
    static constexpr std::array<std::pair<BulletType, BulletType>, 3> bullet_upgrade_data = {{
        {BulletType::Bullet001Pea, BulletType::Bullet006PeaFire},
        {BulletType::Bullet002PeaSnow, BulletType::Bullet001Pea},
        {BulletType::Bullet021SnowQueenBullet, BulletType::Bullet002PeaSnow},
    }};
    // The area the projectiles fly through: the trunk and its flame, centred above the cell's ground.
    static constexpr Vector2 kAreaPosition{0.0, -40.0};
    static constexpr Vector2 kAreaSize{40.0, 80.0};

    Plant023TorchWood();

    // The kind a projectile of the kind leaves as; Null when it passes unchanged.
    static BulletType upgraded_kind(BulletType kind);

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;

    void _on_area_2d_up_bullet_area_entered(Area2D* area);
    void _on_area_2d_up_bullet_area_exited(Area2D* area);

  private:
    bool is_own(const Bullet000NormBase* bullet) const;

    std::vector<WeakRef<Bullet000NormBase>> curr_bullet_up;
    WeakRef<Node> bullets;
};

}  // namespace lk::game

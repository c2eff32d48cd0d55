/*
 * Turns the planted nut into a projectile: ready_norm starts the roll task, which makes the bullet
 * from the object's scene, adds it to the battle's container and then removes the plant.
 */
#include "game/character/plant/plant_1001_wall_nut_bowling.h"

#include "game/battle_seams/battle_context.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/character_kind_classes.h"
#include "game/core/packed_scene.h"

namespace lk::game {

const PlantKindClass<Plant1001WallNutBowling> kPlant1001WallNutBowlingClass{PlantType::P1001WallNutBowling};

void Plant1001WallNutBowling::ready_norm() {
    Plant000Base::ready_norm();
    run(roll());
}

Task Plant1001WallNutBowling::roll() {
    co_await physics_frames(1);
    const BattleContext* battle = BattleContext::running();
    Node2D* container = battle ? battle->bullets : nullptr;
    // With no battle running, or with the plant already dead, no nut is made, yet the task still
    // ends in the disappearance.
    if (container && !is_death) {
        std::unique_ptr<Node> made = PackedScene(bowling_bullet_scene).instantiate();
        if (auto* nut = dynamic_cast<Bullet000NormBase*>(made.get())) {
            nut->init_bullet({{Bullet000NormBase::E_InitParasAttr::BulletLane, int64_t(lane)},
                              {Bullet000NormBase::E_InitParasAttr::Position,
                               container->get_global_transform().affine_inverse().xform(global_position())}});
            container->add_child(std::move(made));
        }
    }
    character_death_disappear();
}

}  // namespace lk::game

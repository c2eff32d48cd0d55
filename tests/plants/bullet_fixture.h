#pragma once
// A battle root with its projectile container (registered as the running battle, so projectiles find
// it), the game's scenes, and shipped normal zombies standing on lanes of 100 px whose ground line is
// at lane * 100 + 100, the ground of the lawn fixture's cells. Projectiles are spawned straight into
// the container at a zombie's chest height.
#include <gtest/gtest.h>

#include <memory>

#include "battle/lawn_fixture.h"
#include "engine/core/variant.h"
#include "engine/scene/scene_library.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/services.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"

namespace lk::game::test {

class BulletTest : public LawnTest {
  public:
    using K = Bullet000NormBase::E_InitParasAttr;
    static constexpr double kChest = 50.0;  // a shot's height above the ground line

    void SetUp() override {
        LawnTest::SetUp();
        RandomSource::global().set_seed(20261231);
        battle = root()->make_child<Node2D>("Battle");
        bullets = battle->make_child<Node2D>("Bullets");
        Global::singleton()->set_main_game(battle);
    }

    void TearDown() override { Global::singleton()->set_main_game(nullptr); }

    static double ground(int lane) { return lane * 100.0 + 100.0; }

    // A shipped normal zombie at x on the lane (walking in as zombies do, about 20 px a second), with
    // the armour layers given (0: none). Its kind may be changed for the kinds' rules.
    Zombie000Base* zombie(int lane, double x, int armor1 = 0, int armor2 = 0) {
        const PackedScene scene = CharacterRegistry::find_zombie_row(ZombieType::Z001Norm)->zombie_scenes;
        std::unique_ptr<Node> node = scene.instantiate();
        auto* z = dynamic_cast<Zombie000Base*>(node.get());
        EXPECT_NE(z, nullptr);
        z->init_zombie({{Zombie000Base::E_ZInitAttr::Lane, lane}});
        if (auto* hp = dynamic_cast<HpComponentZombie*>(z->hp_component())) {
            hp->max_hp_armor1 = armor1;
            hp->max_hp_armor2 = armor2;
        }
        z->set_position({x, ground(lane)});
        node.release();
        return battle->add_child(std::unique_ptr<Zombie000Base>(z));
    }

    // A projectile of the kind at x on the lane (chest height), flying along the direction.
    Bullet000NormBase* shoot(BulletType kind, int lane, double x, Vector2 direction = {1.0, 0.0},
                             Bullet000NormBase::BulletParas extra = {}) {
        Bullet000NormBase::BulletParas paras = {{K::BulletLane, lane},
                                                {K::Position, Vector2{x, ground(lane) - kChest}},
                                                {K::Direction, direction}};
        for (auto& [key, value] : extra)
            paras.insert_or_assign(key, value);
        return create_bullet(kind, paras, *bullets);
    }

    static HpComponentZombie& hp(Zombie000Base& z) {
        return *dynamic_cast<HpComponentZombie*>(z.hp_component());
    }

    // Whole physics steps of 1/60 s.
    void steps(int n) { driver.step_physics(n); }
    void seconds(double s) { driver.step_physics(int(s * 60.0 + 0.5)); }

    Node2D* battle = nullptr;
    Node2D* bullets = nullptr;
};

}  // namespace lk::game::test

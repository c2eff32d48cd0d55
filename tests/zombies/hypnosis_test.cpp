#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/area_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

class Hypnosis : public ZombieBattleTest {};

// A hypnotised zombie turns to walk away from the house, leaves the lane's zombie list, moves its
// hurt boxes to the hypnotised layers and looks for zombies; it and the first zombie it meets bite
// each other.
TEST_F(Hypnosis, TurnsAndBitesZombies) {
    open_lawn();
    Zombie000Base* turned = spawn(ZombieType::Z001Norm, 2, 450.0);
    Zombie000Base* walker = spawn(ZombieType::Z001Norm, 2, 560.0);
    seconds(0.1);
    turned->be_hypno();
    EXPECT_EQ(turned->direction_x_root(), -1);
    EXPECT_LT(turned->scale().x, 0.0);
    const auto& lane = zombies->all_zombies_2d()[2];
    EXPECT_FALSE(std::ranges::any_of(lane, [turned](const auto& ref) { return ref.get() == turned; }));
    seconds(0.1);
    const auto* real = turned->get_node_as<Area2D>("HurtBoxComponent/HurtBoxReal");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->collision_layer(), collision_layers::kHypnoZombieHurt);
    const double start_x = turned->global_position().x;
    const int turned_hp = hp(turned).curr_hp();
    const int walker_hp = hp(walker).curr_hp();
    WeakRef<Zombie000Base> survivor(turned);
    WeakRef<Zombie000Base> bitten(walker);
    seconds(2.0);
    EXPECT_GT(turned->global_position().x, start_x) << "it walks the other way";
    EXPECT_TRUE(turned->is_attack);
    EXPECT_TRUE(walker->is_attack);
    seconds(1.0);
    EXPECT_LT(hp(walker).curr_hp(), walker_hp);
    EXPECT_LT(hp(turned).curr_hp(), turned_hp);
    seconds(6.0);
    EXPECT_EQ(bitten.get(), nullptr) << "the one that lost is gone";
    ASSERT_TRUE(survivor.get());
    EXPECT_FALSE(turned->is_attack) << "and the winner walks on";
}

}  // namespace
}  // namespace lk::game::test

#include <gtest/gtest.h>

#include "game/battle_seams/collision_layers.h"
#include "game/bullet/bullet_linear_000_base.h"
#include "game/character/components/hp_component.h"
#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;

// Who a shot may strike does not hang on what its box touches: a plant's shot passes plants and a
// zombie's passes zombies. A zombie's straight shot that touches a plant strikes the cell's outermost
// plant: the Shell, else the Norm, else the Down plant.
TEST_F(BulletTest, SidesAndThePlantOfACellThatTakesTheShot) {
    enum class Hit { Nobody, Norm, Shell, Down, Zombie };
    struct Case {
        const char* what;
        CharacterType camp;
        bool shell, norm, down, zombie;  // what stands in the lane
        int plant_status;                // of every plant there
        Hit hit;
    };
    const Case cases[] = {
        {"a plant's shot passes plants", CharacterType::Plant, false, true, false, false, 1, Hit::Nobody},
        {"a zombie's shot passes zombies", CharacterType::Zombie, false, false, false, true, 1, Hit::Nobody},
        {"a zombie's shot strikes the shell first", CharacterType::Zombie, true, true, false, false, 1,
         Hit::Shell},
        {"then the plant in the middle", CharacterType::Zombie, false, true, true, false, 1, Hit::Norm},
        {"then the ground plant", CharacterType::Zombie, false, false, true, false, 1, Hit::Down},
        {"a plant in a state outside its set is passed", CharacterType::Zombie, false, true, false, false, 4,
         Hit::Nobody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture quiet;
        make_lawn({"GGGGG", "GGGGG"});
        // Made inside out, so the shot touches the innermost plant first.
        Character000Base* down = c.down ? PlantCharacter::put(cell(1, 2), P::P017LilyPad) : nullptr;
        Character000Base* norm = c.norm ? PlantCharacter::put(cell(1, 2), P::P004WallNut) : nullptr;
        Character000Base* shell = c.shell ? PlantCharacter::put(cell(1, 2), P::P031Pumpkin) : nullptr;
        Zombie000Base* z = c.zombie ? zombie(1, 200.0) : nullptr;
        for (Character000Base* plant : {down, norm, shell}) {
            if (plant)
                plant->set_curr_be_attack_status(c.plant_status);
        }
        steps(1);
        Bullet000NormBase* shot = shoot(BulletType::Bullet001Pea, 1, 500.0, {-1.0, 0.0});
        shot->bullet_camp = c.camp;
        // Both sides' boxes, so that only the side rule decides.
        shot->area_2d_attack()->set_collision_mask(collision_layers::kPlantHurt |
                                                   collision_layers::kZombieHurt);
        seconds(1.5);
        auto lost = [](Character000Base* who) { return who ? 300 - who->hp_component()->curr_hp() : 0; };
        EXPECT_EQ(lost(shell), c.hit == Hit::Shell ? 20 : 0);
        EXPECT_EQ(lost(norm), c.hit == Hit::Norm ? 20 : 0);
        EXPECT_EQ(lost(down), c.hit == Hit::Down ? 20 : 0);
        EXPECT_EQ(z ? 270 - hp(*z).curr_hp() : 0, c.hit == Hit::Zombie ? 20 : 0);
        if (z)
            z->free_now();
        lawn->free_now();
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

// A plant outside any cell: the hit counts and the shot is spent, nothing is damaged, and it says why.
TEST_F(BulletTest, AZombiesShotAtAPlantWithoutACellDamagesNothing) {
    lk::test::LogCapture log;
    std::unique_ptr<PlantCharacter> made = PlantCharacter::make(300, 1);
    made->set_position({300.0, ground(1)});
    PlantCharacter* plant = battle->add_child(std::move(made));
    steps(1);
    WeakRef<Bullet000NormBase> shot(shoot(BulletType::Bullet001Pea, 1, 500.0, {-1.0, 0.0}));
    shot->bullet_camp = CharacterType::Zombie;
    shot->area_2d_attack()->set_collision_mask(collision_layers::kPlantHurt);
    seconds(1.5);
    EXPECT_FALSE(shot);
    EXPECT_EQ(plant->hp_component()->curr_hp(), 300);
    EXPECT_TRUE(log.has(LogLevel::Error, BulletLinear000Base::kErrorNoPlantInCell));
}

}  // namespace
}  // namespace lk::game::test

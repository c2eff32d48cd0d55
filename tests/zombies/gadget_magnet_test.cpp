// The magnet-shroom takes the gadgets' iron: the box, the pickaxe, the pogo stick and the ladder, on
// the zombie or leaning on a plant.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_stream_player.h"
#include "gadget_fixture.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/bomb_component_jackbox.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/magnet_component.h"
#include "game/character/components/move_component.h"
#include "game/character/plant/plant_032_magnet_shroom.h"
#include "game/character/zombie/zombie_016_jackbox.h"
#include "game/character/zombie/zombie_018_digger.h"
#include "game/character/zombie/zombie_019_pogo.h"
#include "game/character/zombie/zombie_022_ladder.h"

namespace lk::game::test {
namespace {

class GadgetMagnetTest : public GadgetTest {
  protected:
    // A magnet-shroom at night in lane 2, its reach over the first columns.
    MagnetComponent& magnet() {
        auto* shroom = plant<Plant032MagnetShroom>(PlantType::P032MagnetShroom, 2, 1);
        EXPECT_TRUE(shroom);
        auto* component = shroom ? shroom->get_node_as<MagnetComponent>("MagnetComponent") : nullptr;
        EXPECT_TRUE(component);
        return *component;
    }
};

struct IronCase {
    std::string name;
    ZombieType kind;
    std::function<void(Zombie000Base&)> after;  // what the loss means for the kind
};

// A zombie that walks into the reach loses its iron to the magnet, which holds the copy; each kind then
// goes on without its gadget.
TEST_F(GadgetMagnetTest, TakesEachGadgetsIron) {
    const IronCase cases[] = {
        {"jack-in-the-box: the fuse and the tune stop for good", ZombieType::Z016Jackbox,
         [this](Zombie000Base& z) {
             auto& jack = dynamic_cast<Zombie016Jackbox&>(z);
             EXPECT_FALSE(jack.bomb_component()->is_enabling());
             EXPECT_TRUE(jack.tune()->stream_paused());
             // Held in place, so that the lane's mower does not take it before the fuse's longest time.
             jack.move_component()->disable_component(ComponentNormBase::E_IsEnableFactor::GameMode);
             seconds(40.0);
             EXPECT_FALSE(jack.is_pop) << "past the longest fuse";
         }},
        {"digger underground: it may set the mower off and surfaces facing the house", ZombieType::Z018Digger,
         [this](Zombie000Base& z) {
             auto& digger = dynamic_cast<Zombie018Digger&>(z);
             EXPECT_TRUE(digger.is_can_trigger_mower);
             EXPECT_TRUE(digger.is_dig) << "puzzled a second first";
             seconds(1.1);
             EXPECT_FALSE(digger.is_dig);
             EXPECT_EQ(digger.direction_x_root(), 1);
         }},
        {"pogo: off its stick it walks and eats", ZombieType::Z019Pogo,
         [](Zombie000Base& z) {
             auto& pogo = dynamic_cast<Zombie019Pogo&>(z);
             EXPECT_FALSE(pogo.is_pogo);
             EXPECT_TRUE(pogo.attack_component()->is_enabling());
         }},
        {"ladder zombie: its ladder is its armour 2", ZombieType::Z022Ladder,
         [](Zombie000Base& z) {
             auto& ladder = dynamic_cast<Zombie022Ladder&>(z);
             EXPECT_EQ(ladder.zombie_hp()->curr_hp_armor2(), 0);
             EXPECT_TRUE(ladder.is_drop_ladder);
         }},
    };
    for (const IronCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(false);
        MagnetComponent& pull = magnet();
        seconds(0.1);
        Zombie000Base* zombie = spawn(c.kind, 2, column_x(3));
        ASSERT_TRUE(zombie);
        EXPECT_NE(zombie->iron_type, Zombie000Base::IronType::Null);
        seconds(0.1);
        EXPECT_EQ(zombie->iron_type, Zombie000Base::IronType::Null);
        EXPECT_TRUE(pull.is_attack_cd());
        EXPECT_TRUE(pull.curr_iron()) << "it holds the copy";
        c.after(*zombie);
    }
}

// A ladder leaning on a wall-nut in reach is pulled off and gone, and the cell is free of it.
TEST_F(GadgetMagnetTest, TakesALadderFromTheLawn) {
    open(false);
    ASSERT_TRUE(plant(PlantType::P004WallNut, 2, 3));
    cell(2, 3).be_ladder();
    ASSERT_TRUE(cell(2, 3).has_ladder());
    MagnetComponent& pull = magnet();
    seconds(0.1);
    EXPECT_TRUE(pull.is_attack_cd());
    EXPECT_FALSE(cell(2, 3).has_ladder());
    EXPECT_FALSE(cell(2, 3).laddering());
}

}  // namespace
}  // namespace lk::game::test

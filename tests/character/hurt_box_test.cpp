#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"

namespace lk::game::test {
namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;

struct Step {
    bool enable;
    Reason reason;
};
struct Case {
    std::string name;
    std::vector<Step> steps;
    bool found;
};

class HurtBoxes : public CharacterTest {
  protected:
    // An area over the zombie that looks for zombies' detection and hurt boxes.
    Area2D* watcher() {
        auto* area = root()->make_child<Area2D>("Watcher");
        area->set_collision_layer(0);
        area->set_collision_mask(collision_layers::kZombieDetection | collision_layers::kZombieHurt |
                                 collision_layers::kZombieOnAttack);
        area->set_position({0, -60});
        area->make_child<CollisionShape2D>(Shape2D::rectangle({200, 200}));
        return area;
    }
};

// A hurt box works only while no reason disables it: enabling for one reason while another still
// disables leaves every box undetectable.
TEST_F(HurtBoxes, DisabledByOneReasonWhileEnabledByAnother) {
    const Case cases[] = {
        {"never touched", {}, true},
        {"disabled at death", {{false, Reason::Death}}, false},
        {"off for the init type, on for the character",
         {{false, Reason::InitType}, {true, Reason::Character}},
         false},
        {"off and on for one reason", {{false, Reason::InitType}, {true, Reason::InitType}}, true},
        {"off for two, on for one",
         {{false, Reason::Sleep}, {false, Reason::Jump}, {true, Reason::Sleep}},
         false},
        {"off for two, on for both",
         {{false, Reason::Sleep}, {false, Reason::Jump}, {true, Reason::Sleep}, {true, Reason::Jump}},
         true},
        {"disabled twice, enabled once: reasons are not counted",
         {{false, Reason::Character}, {false, Reason::Character}, {true, Reason::Character}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZombie* zombie = enter(make_zombie(270));
        Area2D* eyes = watcher();
        seconds(1.0 / 60.0);
        ASSERT_EQ(eyes->get_overlapping_areas().size(), 3u);
        HurtBoxComponent* boxes = zombie->hurt_box_component();
        for (const Step& s : c.steps)
            boxes->change_is_enabling(s.enable, s.reason);
        EXPECT_EQ(boxes->is_enabling(), c.found);
        seconds(1.0 / 60.0);  // changes take effect at the end of the frame, detectors see them next step
        seconds(1.0 / 60.0);
        EXPECT_EQ(eyes->get_overlapping_areas().size(), c.found ? 3u : 0u);
        zombie->free_now();
        eyes->free_now();
    }
}

// Eating moves the on-attack box 20 px forward and back; hypnosis moves the boxes to the hypnotised
// layers and retires the on-attack box.
TEST_F(HurtBoxes, EatingAndHypnosis) {
    TestZombie* zombie = enter(make_zombie(270));
    HurtBoxComponentZombie* boxes = zombie->zombie_hurt_box();
    auto* on_attack = zombie->get_node_as<Area2D>("%HurtBoxDetectionOnAttack");
    boxes->change_area_attack_appear(true);
    EXPECT_EQ(on_attack->position().x, -20.0);
    boxes->change_area_attack_appear(false);
    EXPECT_EQ(on_attack->position().x, 0.0);
    zombie->be_hypno();
    EXPECT_EQ(zombie->get_node_as<Area2D>("%HurtBoxDetection")->collision_layer(),
              collision_layers::kHypnoZombieDetection);
    EXPECT_EQ(zombie->get_node_as<Area2D>("%HurtBoxReal")->collision_layer(),
              collision_layers::kHypnoZombieHurt);
    EXPECT_EQ(zombie->direction_x_root(), -1);
    EXPECT_LT(zombie->scale().x, 0.0);
    seconds(1.0 / 60.0);
    EXPECT_FALSE(on_attack->monitorable());
}

// Once hypnotised, the on-attack box stays undetectable, also when the hurt box is later switched off
// and on again; the other boxes come back.
TEST_F(HurtBoxes, HypnosisRetiresTheOnAttackBoxForGood) {
    TestZombie* zombie = enter(make_zombie(270));
    HurtBoxComponentZombie* boxes = zombie->zombie_hurt_box();
    zombie->be_hypno();
    boxes->disable_component(Reason::Character);
    boxes->enable_component(Reason::Character);
    seconds(1.0 / 60.0);
    EXPECT_TRUE(boxes->is_on_attack_retired());
    EXPECT_FALSE(zombie->get_node_as<Area2D>("%HurtBoxDetectionOnAttack")->monitorable());
    EXPECT_TRUE(zombie->get_node_as<Area2D>("%HurtBoxDetection")->monitorable());
    EXPECT_TRUE(zombie->get_node_as<Area2D>("%HurtBoxReal")->monitorable());
}

}  // namespace
}  // namespace lk::game::test

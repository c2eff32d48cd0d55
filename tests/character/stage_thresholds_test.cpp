#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/core/character_kinds.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

enum class Size { Norm, Mini, Big };

struct Case {
    std::string name;
    int max_hp;
    int max_armor1;
    Size size;
    int body_after;
    int armor1_after;
    std::vector<int> body;
    std::vector<int> armor1;
    int death_hp;
};

class StageThresholds : public CharacterTest {};

// Default thresholds: the body at two thirds and one third of its maximum less one (the last is the
// death threshold), armour likewise and 0. A mini zombie's hit points halve but its thresholds quarter,
// as designed; a big zombie's both grow by 4.
TEST_F(StageThresholds, DefaultsAndScaling) {
    const Case cases[] = {
        {"body 270", 270, 0, Size::Norm, 270, 0, {179, 89}, {}, 89},
        {"armour 370", 270, 370, Size::Norm, 270, 370, {179, 89}, {245, 122, 0}, 89},
        {"mini", 270, 370, Size::Mini, 135, 185, {44, 22}, {61, 30, 0}, 22},
        {"big", 270, 370, Size::Big, 1080, 1480, {716, 356}, {980, 488, 0}, 356},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = make_zombie(c.max_hp, c.max_armor1);
        made->init_zombie({{TestZombie::E_ZInitAttr::IsMiniZombie, c.size == Size::Mini},
                           {TestZombie::E_ZInitAttr::IsBigZombie, c.size == Size::Big}});
        TestZombie* zombie = enter(std::move(made));
        HpStageChangeComponent* stages = zombie->hp_stage_change_component();
        EXPECT_EQ(zombie->zombie_hp()->curr_hp(), c.body_after);
        EXPECT_EQ(zombie->zombie_hp()->curr_hp_armor1(), c.armor1_after);
        EXPECT_EQ(stages->boundary_value_hp, c.body);
        EXPECT_EQ(stages->boundary_value_hp_armor1, c.armor1);
        EXPECT_EQ(zombie->zombie_hp()->death_hp(), c.death_hp);
        zombie->free_now();
    }
}

struct Blow {
    int value;
    bool drop;
};
struct StageCase {
    std::string name;
    std::vector<Blow> blows;  // Norm blows on the shipped zombie of 270
    std::vector<int> stages;  // the stage notices
    bool arm_on;
    bool head_on;
    bool dead;
};

// The shipped zombie's arm falls at 179 and its head (and its life) at 89; one blow may pass both;
// a blow without drops (a bomb, a chomper) changes nothing.
TEST_F(StageThresholds, BodyStagesFollowTheLosses) {
    const StageCase cases[] = {
        {"untouched", {}, {}, true, true, false},
        {"down to 180", {{90, true}}, {}, true, true, false},
        {"down to 179: the arm", {{91, true}}, {0}, false, true, false},
        {"200 to 50 in one blow: arm, then head", {{70, true}, {150, true}}, {0, 1}, false, false, true},
        {"killed without drops", {{300, false}}, {}, true, true, true},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = SceneLibrary::singleton().instance(kTestZombieScene);
        auto* zombie = enter(std::unique_ptr<TestZombie>(static_cast<TestZombie*>(made.release())));
        std::vector<int> stages;
        zombie->hp_stage_change_component()->signal_hp_stage_change.connect(
            [&](int s) { stages.push_back(s); });
        for (const Blow& b : c.blows)
            zombie->be_attacked_bullet(b.value, AttackMode::Norm, b.drop);
        EXPECT_EQ(stages, c.stages);
        EXPECT_EQ(
            zombie->get_node_as<CanvasItem>("Body/BodyCorrect/Zombie_outerarm_upper/Zombie_outerarm_lower")
                ->visible(),
            c.arm_on);
        EXPECT_EQ(zombie->get_node_as<CanvasItem>("Body/BodyCorrect/Head")->visible(), c.head_on);
        EXPECT_EQ(zombie->is_death, c.dead);
        zombie->free_now();
    }
}

TEST_F(StageThresholds, APlantWithoutThresholdsReportsAndUsesTheDefaults) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    entry.max_hp = 300;
    auto plant = std::make_unique<PlantCharacter>(PlantType::P004WallNut);
    CharacterSceneBuilder::build_plant(*plant, entry);
    auto stages = std::make_unique<HpStageChangeComponent>();  // a scene that forgot its thresholds
    CharacterSceneBuilder::add_owned(*plant, std::move(stages), *plant, true);
    lk::test::LogCapture log;
    PlantCharacter* added = enter(std::move(plant));
    EXPECT_TRUE(log.has(LogLevel::Error, "植物使用血量阶段变化组件需对对`boundary_value_hp`赋值"));
    EXPECT_EQ(added->get_node_as<HpStageChangeComponent>("%HpStageChangeComponent")->boundary_value_hp,
              (std::vector<int>{199, 99}));
    EXPECT_EQ(added->hp_component()->death_hp(), 99);
}

}  // namespace
}  // namespace lk::game::test

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "detect_doubles.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/detect_component_bonk_choy.h"
#include "game/character/components/detect_component_squash.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/hp_component.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;
using ItemType = MainGameItemBase::E_ItemType;

// Runs a function at each physics step: moves things between the steps of one drawn frame.
class StepHook : public Node {
  public:
    explicit StepHook(std::function<void(int)> on_step) : Node("StepHook"), on_step_(std::move(on_step)) {
        set_physics_process(true);
    }
    void _physics_process(double) override { on_step_(++steps_); }

  private:
    std::function<void(int)> on_step_;
    int steps_ = 0;
};

// Characters at y 300 in lane 0 unless said otherwise; a zombie's detector looks left over 260..340
// from x 300, a plant's looks right over 270..350 from x 270.
class Detection : public CharacterTest {
  protected:
    struct Judged {
        int can = 0;
        int cannot = 0;
        int total() const { return can + cannot; }
    };

    TestZombie* zombie_at(double x, int status = Zombie000Base::kIsNorm, int lane = 0) {
        auto built = make_zombie(270);
        built->lane = lane;
        built->set_position({x, 300});
        TestZombie* zombie = enter(std::move(built));
        zombie->set_curr_be_attack_status(status);
        return zombie;
    }
    PlantCharacter* plant_at(double x, int status = DetectComponent::kPlantNorm,
                             PlacePlantInCell slot = PlacePlantInCell::Norm,
                             PlantType kind = PlantType::P001PeaShooterSingle) {
        auto built = PlantCharacter::make(300, 0, kind);
        built->set_position({x, 300});
        PlantCharacter* plant = enter(std::move(built));
        plant->set_curr_be_attack_status(status);
        plant->cell = cell();
        cell()->set_plant_in_cell(slot, *plant);
        return plant;
    }
    PlantCell* cell() {
        if (!cell_)
            cell_ = root()->add_child(std::make_unique<PlantCell>());
        return cell_;
    }
    template <class D = DetectComponent>
    D* zombie_detector(double x = 300, Vector2 offset = {-40, -60}, Vector2 size = {80, 20},
                       const std::function<void(TestZombie&, D&)>& set_up = {}) {
        auto built = make_zombie(270);
        built->lane = 0;
        built->set_position({x, 300});
        D* detector = add_detector<D>(*built, *built, offset, size);
        if (set_up)
            set_up(*built, *detector);
        owner = enter(std::move(built));
        watch(*detector);
        return detector;
    }
    template <class D = DetectComponent>
    D* plant_detector(double x = 270, Vector2 offset = {40, -60}, Vector2 size = {80, 20}) {
        auto built = PlantCharacter::make(300, 0);
        built->set_position({x, 300});
        D* detector = add_detector<D>(*built, *built, offset, size);
        owner = enter(std::move(built));
        watch(*detector);
        return detector;
    }
    void watch(DetectComponent& detector) {
        detector.signal_can_attack.connect([this] { ++judged.can; });
        detector.signal_not_can_attack.connect([this] { ++judged.cannot; });
    }
    // One drawn frame of steps physics steps: overlaps, then at most one judgement.
    void frame(int steps = 1) { driver.frame(steps * SceneTree::kPhysicsStep); }

    Character000Base* owner = nullptr;
    Judged judged;
    PlantCell* cell_ = nullptr;
};

// The mask follows the owner and the settings: detection or real boxes, on-attack boxes, items.
TEST_F(Detection, MaskFromLookedForKindsAndSettings) {
    struct Case {
        std::string name;
        int looks_for;
        bool detection;
        bool attack_boxes;
        int items;
        uint32_t mask;
    };
    const Case cases[] = {
        {"zombies", DetectComponent::kLookForZombies, true, false, 0, 4},
        {"zombies and their on-attack boxes", DetectComponent::kLookForZombies, true, true, 0, 4 + 16},
        {"plants and hypnotised zombies", DetectComponent::kLookForPlants, true, false, 0, 2 + 32},
        {"plants and items", DetectComponent::kLookForPlants, true, false, int(ItemType::Pot), 2 + 32 + 2048},
        {"real boxes of zombies", DetectComponent::kLookForZombies, false, true, 0, 512},
        {"real boxes of both and items", 3, false, false, int(ItemType::Brain), 512 + 256 + 1024 + 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectComponent detector;
        auto* ray = detector.make_child<Area2D>("Ray");
        detector.is_dectection = c.detection;
        detector.is_detect_attack = c.attack_boxes;
        detector.is_detect_items = c.items;
        detector.update_curr_collision_lay(c.looks_for);
        EXPECT_EQ(detector.curr_collision_lay(), c.mask);
        EXPECT_EQ(ray->collision_mask(), c.mask);
    }
}

// At start-up a plant looks for zombies, a zombie and the grass plant for plants, the battle-wide
// detector for zombies; any other owner, and a battle character without a lane, is reported.
TEST_F(Detection, OwnerDecidesWhatIsLookedFor) {
    lk::test::LogCapture log;
    EXPECT_EQ(plant_detector()->curr_collision_lay(), 4u);
    EXPECT_EQ(zombie_detector()->curr_collision_lay(), 2u + 32u);
    {
        auto grass = PlantCharacter::make(300, 0, PlantType::P055Grass);
        auto* detector = add_detector(*grass, *grass);
        enter(std::move(grass));
        EXPECT_EQ(detector->curr_collision_lay(), 2u + 32u);
    }
    EXPECT_TRUE(log.empty());
    {
        auto battle = std::make_unique<Node2D>("Battle");
        auto* detector = battle->make_child<DetectComponent>();
        detector->set_owner(battle.get());
        detector->is_battle_wide = true;
        enter(std::move(battle));
        EXPECT_EQ(detector->curr_collision_lay(), 4u);
        EXPECT_TRUE(log.empty());
    }
    {
        auto odd = std::make_unique<Node2D>("Odd");
        auto* detector = odd->make_child<DetectComponent>();
        detector->set_owner(odd.get());
        enter(std::move(odd));
        EXPECT_EQ(detector->curr_collision_lay(), 0u);
        EXPECT_TRUE(log.has(LogLevel::Error, "组件owner不是植物或者僵尸基类角色"));
    }
    auto built = make_zombie(270);
    add_detector(*built, *built);
    TestZombie* laneless = enter(std::move(built));
    EXPECT_TRUE(log.has(LogLevel::Error, laneless->name() + "lane == -1且为正常出战初始化类型"));
}

// A plant's default zombie mask (1) sees only walking zombies; a zombie's default plant mask (9)
// sees normal and low plants, never floating ones or spikes, so a floating plant alone in its cell
// is never its target.
TEST_F(Detection, StatusMasks) {
    struct Case {
        std::string name;
        bool zombie_looks;  // else a plant looks for a zombie
        int status;
        bool found;
    };
    const Case cases[] = {
        {"walking zombie", false, Zombie000Base::kIsNorm, true},
        {"jumping zombie", false, Zombie000Base::kIsJump, false},
        {"submerged zombie", false, Zombie000Base::kIsDownPool, false},
        {"flying zombie", false, Zombie000Base::kIsSky, false},
        {"underground zombie", false, Zombie000Base::kIsDownGround, false},
        {"zombie jumping into the pool", false, Zombie000Base::kIsJumpInPool, false},
        {"normal plant", true, DetectComponent::kPlantNorm, true},
        {"low plant", true, DetectComponent::kPlantLow, true},
        {"floating plant alone in its cell", true, DetectComponent::kPlantFloat, false},
        {"spikes", true, DetectComponent::kPlantDown, false},
    };
    for (bool zombie_variant : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (zombie_variant ? " (zombies' detector)" : ""));
            cell_ = nullptr;
            Character000Base* enemy = nullptr;
            DetectComponent* detector = nullptr;
            if (c.zombie_looks) {
                detector = zombie_variant ? zombie_detector<DetectComponentZombie>() : zombie_detector();
                const auto slot = c.status == DetectComponent::kPlantFloat ? PlacePlantInCell::Float
                                                                           : PlacePlantInCell::Norm;
                enemy = plant_at(270, c.status, slot);
            } else {
                detector = plant_detector();
                enemy = zombie_at(300, c.status);
            }
            frame();
            EXPECT_EQ(detector->enemy_can_be_attacked(), c.found ? enemy : nullptr);
            EXPECT_EQ(detector->get_all_enemy_can_be_attacked().size(), c.found ? 1u : 0u);
            owner->free_now();
            enemy->free_now();
            cell()->free_now();
        }
    }
}

// The cell's plant hit first: Shell, Norm, Down, then Float (only for a detector that attacks
// floating plants); a floating plant out of reach and an empty cell are reported.
TEST_F(Detection, PlantOfTheCellHitFirst) {
    struct Case {
        std::string name;
        std::vector<PlacePlantInCell> slots;
        bool attacks_floating;
        int expected;  // index into slots, -1 for none
        std::string error;
    };
    using Slot = PlacePlantInCell;
    const Case cases[] = {
        {"pumpkin over the plant", {Slot::Norm, Slot::Shell}, false, 1, ""},
        {"plant over its lily pad", {Slot::Down, Slot::Norm}, false, 1, ""},
        {"lily pad before the floating plant", {Slot::Float, Slot::Down}, true, 1, ""},
        {"floating plant for a detector that attacks it", {Slot::Float}, true, 0, ""},
        {"floating plant out of reach", {Slot::Float}, false, -1, "当前位置有悬浮植物，但角色不攻击悬浮植物"},
        {"empty cell", {}, false, -1, "当前植物格子没有植物"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        cell_ = nullptr;
        std::vector<PlantCharacter*> plants;
        for (Slot slot : c.slots)
            plants.push_back(plant_at(270, DetectComponent::kPlantNorm, slot));
        auto candidate = PlantCharacter::make(300, 0);
        candidate->cell = cell();
        DetectComponent detector;
        if (c.attacks_floating)
            detector.can_attack_plant_status |= DetectComponent::kPlantFloat;
        Character000Base* found = detector.get_first_be_hit_plant_in_cell(candidate.get());
        EXPECT_EQ(found, c.expected < 0 ? nullptr : plants[size_t(c.expected)]);
        EXPECT_EQ(log.error_count(), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(log.has(LogLevel::Error, c.error));
        }
        for (PlantCharacter* p : plants)
            p->free_now();
        cell()->free_now();
    }
}

// A zombie that does not ignore ladders finds no target in a cell with a live ladder; placing the
// ladder (the plant announces it) makes it judge again on the next frame.
TEST_F(Detection, LadderedPlantsAreClimbedNotBitten) {
    struct Case {
        std::string name;
        bool ignores_ladder;
        bool ladder_at_start;
        bool found_at_start;
        bool found_after_placing;
    };
    const Case cases[] = {
        {"climbs: ladder placed later", false, false, true, false},
        {"climbs: ladder already there", false, true, false, false},
        {"ignores ladders", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell_ = nullptr;
        auto* ladder = root()->make_child<Node>("Ladder");
        if (c.ladder_at_start)
            cell()->ladder = ladder;
        auto* detector = zombie_detector<DetectComponentZombie>();
        detector->is_attack_ladder_plant = c.ignores_ladder;
        PlantCharacter* plant = plant_at(270);
        frame();
        EXPECT_EQ(detector->enemy_can_be_attacked(), c.found_at_start ? plant : nullptr);
        judged = {};
        cell()->ladder = ladder;
        plant->ladder_update.emit();
        EXPECT_EQ(judged.total(), 0) << "judged on the next frame, not at once";
        frame();
        EXPECT_EQ(judged.total(), 1);
        EXPECT_EQ(detector->enemy_can_be_attacked(), c.found_after_placing ? plant : nullptr);
        owner->free_now();
        plant->free_now();
        ladder->free_now();
        cell()->free_now();
    }
}

// The judgement takes the first candidate the rays report, not the nearest; update_first_enemy takes
// the one with the smallest x, and the queries list every attackable character once.
TEST_F(Detection, FirstCandidateNotNearest) {
    auto* detector = plant_detector(100, {200, -60}, {400, 20});
    TestZombie* far = zombie_at(450);
    frame();
    TestZombie* near = zombie_at(200);
    frame();
    EXPECT_EQ(judged.total(), 2);
    EXPECT_EQ(detector->enemy_can_be_attacked(), far);
    EXPECT_EQ(detector->get_all_enemy_can_be_attacked(), (std::vector<Character000Base*>{far, near}));
    EXPECT_EQ(detector->update_first_enemy(), near);
    EXPECT_EQ(detector->enemy_can_be_attacked(), near);
}

// Several events within one step give one judgement, at the end of that step; a frame of several steps
// judges each step's events in its own step, so a battle judges alike at any time scale.
TEST_F(Detection, OneJudgementPerStep) {
    auto* detector = plant_detector();
    TestZombie* zombie = zombie_at(300);
    TestZombie* second = zombie_at(320);
    std::vector<Character000Base*> seen;
    detector->signal_can_attack.connect([&] { seen.push_back(detector->enemy_can_be_attacked()); });
    root()->add_child(std::make_unique<StepHook>([zombie, second](int step) {
        if (step == 2) {
            zombie->set_position({600, 300});  // both seen entering in step 1, leaving in step 2
            second->set_position({620, 300});
        }
    }));
    const uint64_t steps = tree.physics_frames();
    frame(2);
    ASSERT_EQ(tree.physics_frames(), steps + 2);
    EXPECT_EQ(judged.can, 1) << "two zombies entering in step 1: one judgement";
    EXPECT_EQ(seen, std::vector<Character000Base*>{zombie});
    EXPECT_EQ(judged.cannot, 1) << "both leaving in step 2: one judgement";
    EXPECT_EQ(detector->enemy_can_be_attacked(), nullptr);
    frame();
    EXPECT_EQ(judged.total(), 2) << "no event, no judgement";
}

// A lane change, a status change or the target's death makes the detector judge again on the next
// frame.
TEST_F(Detection, JudgesAgainAfterCandidateEvents) {
    struct Case {
        std::string name;
        std::function<void(TestZombie&)> event;
        bool still_target;
    };
    const Case cases[] = {
        {"lane change", [](TestZombie& z) { z.update_lane(1); }, false},
        {"jump", [](TestZombie& z) { z.set_curr_be_attack_status(Zombie000Base::kIsJump); }, false},
        {"dive", [](TestZombie& z) { z.set_curr_be_attack_status(Zombie000Base::kIsDownPool); }, false},
        {"status back to walking", [](TestZombie& z) { z.set_curr_be_attack_status(Zombie000Base::kIsNorm); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* detector = plant_detector();
        TestZombie* zombie = zombie_at(300);
        frame();
        ASSERT_EQ(detector->enemy_can_be_attacked(), zombie);
        judged = {};
        c.event(*zombie);
        EXPECT_EQ(judged.total(), 0);
        frame();
        EXPECT_EQ(judged.total(), 1);
        EXPECT_EQ(detector->enemy_can_be_attacked(), c.still_target ? zombie : nullptr);
        owner->free_now();
        zombie->free_now();
    }
}

// The target's death schedules a judgement; the next candidate takes over.
TEST_F(Detection, TargetDeathPassesToTheNextCandidate) {
    auto* detector = zombie_detector<DetectComponentZombie>();
    PlantCharacter* first = plant_at(270);
    frame();
    auto* second_cell = root()->add_child(std::make_unique<PlantCell>());
    auto built = PlantCharacter::make(300, 0);
    built->set_position({280, 300});
    PlantCharacter* second = enter(std::move(built));
    second->cell = second_cell;
    second_cell->set_plant_in_cell(PlacePlantInCell::Norm, *second);
    frame();
    ASSERT_EQ(detector->enemy_can_be_attacked(), first);
    first->hp_component()->Hp_loss(300, AttackMode::Norm);
    frame();
    EXPECT_EQ(detector->enemy_can_be_attacked(), second);
}

// Disabled: no judgement, the target dropped and reported at once; events are kept for when it is
// enabled again. Hypnosis makes a zombie's detector look for zombies and report no target once.
TEST_F(Detection, DisablingAndHypnosis) {
    auto* detector = zombie_detector<DetectComponentZombie>();
    PlantCharacter* plant = plant_at(270);
    detector->disable_component(Reason::Jump);
    frame();
    EXPECT_EQ(judged.can, 0);
    detector->enable_component(Reason::Jump);
    frame();
    EXPECT_EQ(detector->enemy_can_be_attacked(), plant);

    TestZombie* other = zombie_at(330);  // in the ray, but not looked for until hypnosis
    frame();
    judged = {};
    owner->be_hypno();
    detector->owner_be_hypno();
    EXPECT_EQ(judged.cannot, 1);
    EXPECT_EQ(detector->enemy_can_be_attacked(), nullptr);
    EXPECT_EQ(detector->curr_collision_lay(), 4u);
    frame();
    frame();
    EXPECT_EQ(detector->enemy_can_be_attacked(), other);
}

// Squash and bonk choy: a zombie that carries the position rule counts only once it has passed the
// plant towards the house; other zombies count anywhere in the rays.
TEST_F(Detection, SquashAndBonkChoyPositionRule) {
    struct Case {
        std::string name;
        bool position_rule;
        double x;
        bool found;
    };
    const Case cases[] = {
        {"rule, not yet passed", true, 350, false},
        {"rule, passed", true, 260, true},
        {"no rule, not yet passed", false, 350, true},
    };
    for (bool bonk_choy : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (bonk_choy ? " (bonk choy)" : " (squash)"));
            DetectComponent* detector =
                bonk_choy ? static_cast<DetectComponent*>(
                                plant_detector<DetectComponentBonkChoy>(300, {0, -60}, {200, 20}))
                          : plant_detector<DetectComponentSquash>(300, {0, -60}, {200, 20});
            auto built = make_zombie(270);
            built->lane = 0;
            built->is_trigger_squash_pos_judge = c.position_rule;
            built->set_position({c.x, 300});
            TestZombie* zombie = enter(std::move(built));
            frame();
            EXPECT_EQ(detector->enemy_can_be_attacked(), c.found ? zombie : nullptr);
            owner->free_now();
            zombie->free_now();
        }
    }
}

// A fleeing zombie meeting a coriander ends the judgement at once without a word.
TEST_F(Detection, FleeingZombieAndCoriander) {
    auto* detector = zombie_detector(300, {-40, -60}, {80, 20},
                                     std::function<void(TestZombie&, DetectComponent&)>(
                                         [](TestZombie& z, DetectComponent&) { z.is_run_end = true; }));
    PlantCharacter* coriander =
        plant_at(270, DetectComponent::kPlantNorm, PlacePlantInCell::Norm, PlantType::P054Coriander);
    frame();
    EXPECT_EQ(judged.total(), 0);
    EXPECT_EQ(detector->enemy_can_be_attacked(), coriander);
}

// Flying zombies first, then the nearest; judge_zombie_in_sky picks the first flying one.
TEST_F(Detection, TrackingAndFlyingTargets) {
    auto* detector = plant_detector(100, {200, -60}, {400, 20});
    detector->can_attack_zombie_status = Zombie000Base::kIsNorm | Zombie000Base::kIsSky;
    zombie_at(400);
    TestZombie* high_far = zombie_at(450, Zombie000Base::kIsSky);
    frame();
    TestZombie* high_near = zombie_at(350, Zombie000Base::kIsSky);
    frame();
    zombie_at(300);
    frame();
    EXPECT_EQ(detector->update_enemy_track_bullet(), high_near);
    EXPECT_TRUE(detector->judge_zombie_in_sky());
    EXPECT_EQ(detector->enemy_can_be_attacked(), high_far);
}

// A brain or vase is remembered only while it overlaps a ray: once it has left, nothing is struck
// from afar. A vase counts only for a detector with the vase bit.
TEST_F(Detection, ItemsRememberedOnlyWhileInTheRays) {
    struct Case {
        std::string name;
        bool zombie_variant;
        ItemType type;
        int bits;
        bool seen;
    };
    const Case cases[] = {
        {"vase", false, ItemType::Pot, int(ItemType::Pot) | int(ItemType::Brain), true},
        {"brain", false, ItemType::Brain, int(ItemType::Brain), true},
        {"vase without the vase bit", false, ItemType::Pot, int(ItemType::Brain), false},
        {"brain for the zombies' detector, any bit", true, ItemType::Brain, int(ItemType::Pot), true},
        {"vase for the zombies' detector", true, ItemType::Pot, int(ItemType::Pot), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        auto set_up = [&](TestZombie&, DetectComponent& d) { d.is_detect_items = c.bits; };
        DetectComponent* detector =
            c.zombie_variant ? static_cast<DetectComponent*>(zombie_detector<DetectComponentZombie>(
                                   300, {-40, -60}, {80, 20},
                                   std::function<void(TestZombie&, DetectComponentZombie&)>(set_up)))
                             : zombie_detector(300, {-40, -60}, {80, 20},
                                               std::function<void(TestZombie&, DetectComponent&)>(set_up));
        auto* item = root()->add_child(std::make_unique<TestItem>(c.type));
        item->set_position({270, 300});
        frame();
        MainGameItemBase* held = c.type == ItemType::Pot ? detector->pot() : detector->brain();
        EXPECT_EQ(held, c.seen ? item : nullptr);
        EXPECT_EQ(judged.can, c.seen ? 1 : 0);
        if (c.seen && !c.zombie_variant) {
            EXPECT_TRUE(log.contains(c.type == ItemType::Pot ? "检测到罐子" : "检测到脑子"));
        }
        item->set_position({900, 300});
        frame();
        EXPECT_EQ(detector->pot(), nullptr);
        EXPECT_EQ(detector->brain(), nullptr);
        EXPECT_EQ(judged.cannot, c.seen ? 1 : 2);
        owner->free_now();
        item->free_now();
        judged = {};
    }
}

// A candidate of the squash that is neither plant nor zombie is reported and does not count.
TEST_F(Detection, SquashReportsOddCandidates) {
    lk::test::LogCapture log;
    auto* detector = plant_detector<DetectComponentSquash>(300, {0, -60}, {200, 20});
    auto odd = std::make_unique<Character000Base>("Odd");
    CharacterSceneBuilder::build_zombie(*odd, CharacterKindData::default_zombie());
    odd->lane = 0;
    odd->set_position({350, 300});
    Character000Base* candidate = enter(std::move(odd));
    frame();
    EXPECT_EQ(detector->enemy_can_be_attacked(), nullptr);
    EXPECT_FALSE(detector->_judge_enemy_is_can_be_attack(candidate));
    EXPECT_TRUE(log.has(LogLevel::Error, "检测到非角色类敌人"));
}

// The zombies' detector bites the cell's Shell plant, else its Norm plant, else its floating plant
// (whatever its status), else the candidate itself.
TEST_F(Detection, ZombiesBiteTheCellInTheirOwnOrder) {
    using Slot = PlacePlantInCell;
    struct Case {
        std::string name;
        std::vector<Slot> others;
        int expected;  // index into others, -1 for the candidate
    };
    const Case cases[] = {
        {"pumpkin", {Slot::Norm, Slot::Shell}, 1},
        {"plant on the lily pad", {Slot::Norm}, 0},
        {"floating plant over the lily pad", {Slot::Float}, 0},
        {"lily pad alone", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell_ = nullptr;
        auto* detector = zombie_detector<DetectComponentZombie>();
        PlantCharacter* pad = plant_at(270, DetectComponent::kPlantLow, Slot::Down, PlantType::P017LilyPad);
        std::vector<PlantCharacter*> others;
        for (Slot slot : c.others)
            others.push_back(plant_at(
                600, slot == Slot::Float ? DetectComponent::kPlantFloat : DetectComponent::kPlantNorm, slot));
        frame();
        EXPECT_EQ(detector->enemy_can_be_attacked(), c.expected < 0 ? pad : others[size_t(c.expected)]);
        owner->free_now();
        pad->free_now();
        for (PlantCharacter* p : others)
            p->free_now();
        cell()->free_now();
    }
}

// The battle-wide detector has no lane: it sees zombies of every lane.
TEST_F(Detection, BattleWideDetectorIgnoresLanes) {
    auto battle = std::make_unique<Node2D>("Battle");
    auto* detector = battle->make_child<DetectComponent>();
    detector->set_owner(battle.get());
    detector->is_battle_wide = true;
    auto* ray = detector->make_child<Area2D>("Lawn");
    ray->set_position({400, 300});
    ray->make_child<CollisionShape2D>(Shape2D::rectangle({800, 600}));
    enter(std::move(battle));
    TestZombie* top = zombie_at(300, Zombie000Base::kIsNorm, 0);
    TestZombie* bottom = zombie_at(500, Zombie000Base::kIsNorm, 4);
    frame();
    EXPECT_EQ(detector->get_all_enemy_can_be_attacked(), (std::vector<Character000Base*>{top, bottom}));
}

}  // namespace
}  // namespace lk::game::test

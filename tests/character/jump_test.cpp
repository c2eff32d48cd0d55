#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "detect_doubles.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/jump_component.h"
#include "game/character/components/move_component.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;
using ItemType = MainGameItemBase::E_ItemType;
constexpr int kPlantNorm = DetectComponent::kPlantNorm;
constexpr int kPlantFloat = DetectComponent::kPlantFloat;
constexpr int kPlantDown = DetectComponent::kPlantDown;
constexpr int kPlantLow = DetectComponent::kPlantLow;
constexpr uint32_t kProjectileLayer = 8;  // a layer of the projectile double's own

// Adds a plain area named name below parent, owned by owner: a box of size centred at offset.
Area2D* add_area(Node& parent, Node& owner, const char* name, uint32_t layer, uint32_t mask, Vector2 offset,
                 Vector2 size) {
    auto area = std::make_unique<Area2D>(name);
    area->set_collision_layer(layer);
    area->set_collision_mask(mask);
    area->set_monitorable(layer != 0);
    area->set_position(offset);
    Area2D* added = CharacterSceneBuilder::add_owned(parent, std::move(area), owner);
    CharacterSceneBuilder::add_owned(*added, std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)),
                                     owner);
    return added;
}

// The jumper stands at (300, 300) in lane 0; both its areas cover x 260..340 at y 240, like a zombie's
// detector, so what stands at x 280 is in them. Its own boxes lie in them too.
class Jumping : public ProduceTest {
  protected:
    static constexpr int kHp = 1'000'000;
    static constexpr Vector2 kAt{300.0, 300.0};

    struct Seen {
        int start = 0;
        int end = 0;
        int end_end = 0;
        int brain = 0;
        double x_at_end_end = 0.0;
    };

    void SetUp() override {
        ProduceTest::SetUp();
        services = root()->children();
        open_jump_battle();
    }
    void open_jump_battle() {
        open_battle();
        bullets = battle->make_child<Node2D>(std::string(battle_nodes::kBullets));
    }
    // Frees the scene of a case (not the services) and opens a fresh battle.
    void next_case() {
        std::vector<Node*> all = root()->children();
        for (Node* node : all) {
            if (std::ranges::find(services, node) == services.end())
                node->free_now();
        }
        Global::singleton()->set_main_game(nullptr);
        seen = {};
        cell_ = nullptr;
        open_jump_battle();
    }

    JumpComponent* jumper(const std::function<void(TestZombie&, JumpComponent&)>& before_ready = {}) {
        auto built = make_zombie(kHp);
        built->lane = 0;
        built->set_position(kAt);
        auto* jump =
            CharacterSceneBuilder::add_owned(*built, std::make_unique<JumpComponent>(), *built, true);
        add_area(*jump, *built, JumpComponent::kJumpAreaName, 0,
                 collision_layers::kPlantDetection | collision_layers::kZombieDetection | kProjectileLayer,
                 {-40, -60}, {80, 20});
        add_area(*jump, *built, JumpComponent::kBrainAreaName, 0, collision_layers::kItemDetection,
                 {-40, -60}, {80, 20});
        if (before_ready)
            before_ready(*built, *jump);
        zombie = enter(std::move(built));
        jump->signal_jump_start.connect([this] { ++seen.start; });
        jump->signal_jump_end.connect([this] { ++seen.end; });
        jump->signal_jump_end_end.connect([this] {
            ++seen.end_end;
            seen.x_at_end_end = zombie->global_position().x;
        });
        jump->signal_detect_brain.connect([this] { ++seen.brain; });
        return jump;
    }
    PlantCharacter* plant_at(double x, int status = kPlantNorm) {
        auto built = PlantCharacter::make(300, 0);
        built->set_position({x, 300});
        PlantCharacter* plant = enter(std::move(built));
        plant->set_curr_be_attack_status(status);
        plant->cell = cell();
        cell()->set_plant_in_cell(PlacePlantInCell::Norm, *plant);
        return plant;
    }
    TestZombie* zombie_at(double x, int status = Zombie000Base::kIsNorm) {
        auto built = make_zombie(270);
        built->lane = 0;
        built->set_position({x, 300});
        TestZombie* other = enter(std::move(built));
        other->set_curr_be_attack_status(status);
        return other;
    }
    // A projectile flying in the battle's projectile container, or under parent.
    Node2D* projectile_at(double x, Node* parent = nullptr) {
        Node2D* pea = (parent ? parent : bullets)->make_child<Node2D>("Pea");
        pea->set_global_position({x, 240});
        Area2D* box = add_area(*pea, *pea, "Box", kProjectileLayer, 0, {}, {20, 20});
        box->set_monitoring(false);
        box->set_owner_object(pea);
        return pea;
    }
    TestItem* item_at(double x, ItemType type) {
        auto built = std::make_unique<TestItem>(type);
        built->set_position({x, 300});
        return enter(std::move(built));
    }
    PlantCell* cell() {
        if (!cell_)
            cell_ = root()->add_child(std::make_unique<PlantCell>());
        return cell_;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            driver.frame(SceneTree::kPhysicsStep);
    }
    double x() const { return zombie->global_position().x; }

    std::vector<Node*> services;
    TestZombie* zombie = nullptr;
    Node2D* bullets = nullptr;
    PlantCell* cell_ = nullptr;
    Seen seen;
};

// What entering the jump area starts: plants of the masked states on cells without a ladder (with the
// shadow limit at the plant), zombies in the normal state and projectiles (without it).
TEST_F(Jumping, WhatStartsAJump) {
    struct Case {
        std::string name;
        std::function<void()> put;
        bool starts;
        bool compensate;
    };
    const Case cases[] = {
        {"nothing but its own boxes", [] {}, false, false},
        {"a normal plant", [this] { plant_at(280, kPlantNorm); }, true, true},
        {"a low plant", [this] { plant_at(280, kPlantLow); }, true, true},
        {"a floating plant", [this] { plant_at(280, kPlantFloat); }, false, false},
        {"a ground spike", [this] { plant_at(280, kPlantDown); }, false, false},
        {"a normal plant on a laddered cell",
         [this] {
             plant_at(280, kPlantNorm);
             lk::test::LogCapture quiet;
             cell()->be_ladder();
         },
         false, false},
        {"a normal zombie", [this] { zombie_at(280); }, true, false},
        {"a jumping zombie", [this] { zombie_at(280, Zombie000Base::kIsJump); }, false, false},
        {"a zombie in the air", [this] { zombie_at(280, Zombie000Base::kIsSky); }, false, false},
        {"a projectile", [this] { projectile_at(280); }, true, false},
        {"a stray object outside the projectile container", [this] { projectile_at(280, battle); }, false,
         false},
        {"a brain", [this] { item_at(280, ItemType::Brain); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpComponent* jump = jumper();
        c.put();
        frame();
        EXPECT_EQ(seen.start, c.starts ? 1 : 0);
        EXPECT_EQ(jump->is_jumping(), c.starts);
        EXPECT_EQ(jump->is_jump_compensate(), c.compensate);
        if (c.compensate) {
            EXPECT_DOUBLE_EQ(jump->jump_plant_position_x(), 280.0);
        }
        next_case();
    }
}

TEST_F(Jumping, PlantMaskAndShadowLimitAreSettings) {
    JumpComponent* jump = jumper([](TestZombie&, JumpComponent& j) {
        j.can_attack_plant_status = kPlantFloat;
        j.is_jump_compensate_plant = false;
    });
    plant_at(280, kPlantFloat);
    frame();
    EXPECT_EQ(seen.start, 1);
    EXPECT_FALSE(jump->is_jump_compensate());
}

// A zombie in the area is watched while it stays there: it starts a jump when it lands (its status
// becomes normal), once however often it re-enters, and no more after it has left.
TEST_F(Jumping, AZombieInTheAreaStartsAJumpWhenItLands) {
    JumpComponent* jump = jumper();
    TestZombie* other = zombie_at(280, Zombie000Base::kIsJump);
    frame();
    ASSERT_EQ(seen.start, 0);
    other->set_curr_be_attack_status(Zombie000Base::kIsNorm);
    EXPECT_EQ(seen.start, 1) << "lands in the area";
    EXPECT_FALSE(jump->is_jump_compensate());

    jump->disable_component(Reason::Hypno);
    jump->enable_component(Reason::Hypno);  // rescans: the zombie counts as entering again
    EXPECT_EQ(seen.start, 2);
    other->set_curr_be_attack_status(Zombie000Base::kIsNorm);
    EXPECT_EQ(seen.start, 3) << "one subscription per zombie";

    other->set_position({600, 300});
    frame();
    other->set_curr_be_attack_status(Zombie000Base::kIsNorm);
    EXPECT_EQ(seen.start, 3) << "left the area";
}

// The landing: the end at once, the move two frames later, then the end end; towards the house
// whichever way the zombie faces, half the distance for a mini zombie.
TEST_F(Jumping, TheLandingMovesTheZombieByTheJumpDistance) {
    struct Case {
        std::string name;
        bool mini;
        double jump_x;
        int facing;
        double moved;
    };
    const Case cases[] = {
        {"normal", false, 150.0, 1, 150.0},
        {"mini", true, 150.0, 1, 75.0},
        {"mini with a shorter jump", true, 100.0, 1, 50.0},
        {"facing the other way", false, 150.0, -1, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpComponent* jump = jumper([&c](TestZombie& z, JumpComponent& j) {
            z.is_mini_zombie = c.mini;
            j.jump_x = c.jump_x;
        });
        zombie->update_direction_x_root(c.facing);
        jump->jump_start(false);
        jump->call("jump_end");  // as the animation does
        EXPECT_FALSE(jump->is_jumping());
        EXPECT_EQ(seen.end, 1);
        EXPECT_EQ(seen.end_end, 0);
        EXPECT_DOUBLE_EQ(x(), kAt.x) << "not before two frames";
        frame(2);
        EXPECT_EQ(seen.end_end, 1);
        EXPECT_DOUBLE_EQ(seen.x_at_end_end, kAt.x - c.moved) << "moved before the end end";
        EXPECT_DOUBLE_EQ(x(), kAt.x - c.moved);
        next_case();
    }
}

// The landing drives the movement's vertical corrections as a step of the jump distance would.
TEST_F(Jumping, TheLandingCorrectsHeightOnTheRoofAndOnALadder) {
    MoveComponent* move = nullptr;
    JumpComponent* jump = jumper([&move](TestZombie& z, JumpComponent&) {
        auto built = std::make_unique<MoveComponent>();
        built->update_move_mode(MoveComponent::E_MoveMode::Speed);
        built->ori_speed = 0.0;
        move = CharacterSceneBuilder::add_owned(z, std::move(built), z, true);
    });
    zombie->update_move_dir_y_correct({0.8, -0.6});
    move->start_ladder();
    jump->jump_end();
    frame(2);
    EXPECT_DOUBLE_EQ(zombie->position().y, kAt.y + 112.5) << "as 150 px of walking up the slope";
    EXPECT_TRUE(zombie->is_roofing);
    EXPECT_DOUBLE_EQ(move->x_on_ladder(), 150.0);
    EXPECT_EQ(move->ladder_state(), MoveComponent::E_LadderState::Down);
}

// While vaulting a plant the shadow stays at most jump_compensate_distance beyond it; other jumps and
// a landed zombie are left alone.
TEST_F(Jumping, TheShadowStaysWithinTheLimitOverAPlant) {
    struct Case {
        std::string name;
        bool over_plant;
        bool land_first;
        double shadow_x;  // where the animation takes the shadow
        double expected;
    };
    const Case cases[] = {
        {"short of the limit", true, false, 250.0, 250.0}, {"at the limit", true, false, 240.0, 240.0},
        {"past the limit", true, false, 200.0, 240.0},     {"over a zombie", false, false, 200.0, 200.0},
        {"after the landing", true, true, 200.0, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpComponent* jump = jumper();
        if (c.over_plant)
            plant_at(280);
        else
            zombie_at(280);
        frame();
        ASSERT_EQ(seen.start, 1);
        if (c.land_first) {
            jump->jump_end();
            frame(2);
        }
        zombie->shadow()->set_global_position({c.shadow_x, kAt.y});
        frame();
        EXPECT_DOUBLE_EQ(zombie->shadow()->global_position().x, c.expected);
        next_case();
    }
}

// A tall plant that stopped the vault leaves the zombie 20 px right of it after the jump's own move and
// signals; without a stop the judgement does nothing.
TEST_F(Jumping, ATallPlantStopsTheVault) {
    JumpComponent* jump = jumper();
    plant_at(280);
    auto made = PlantCharacter::make(4000, 0, PlantType::P024TallNut);
    made->set_position({200, 300});
    PlantCharacter* tall = enter(std::move(made));
    frame();
    ASSERT_EQ(seen.start, 1);
    jump->call("judge_jump_be_stop");
    frame(3);
    EXPECT_EQ(seen.end, 0);
    EXPECT_DOUBLE_EQ(x(), kAt.x);

    jump->jump_be_stop(*tall);
    EXPECT_TRUE(jump->is_jump_stop());
    jump->call("judge_jump_be_stop");
    EXPECT_EQ(seen.end, 1);
    frame(2);
    EXPECT_EQ(seen.end_end, 1);
    EXPECT_DOUBLE_EQ(seen.x_at_end_end, kAt.x - 150.0);
    EXPECT_DOUBLE_EQ(x(), 200.0 + JumpComponent::kJumpStopOffsetX);
}

TEST_F(Jumping, TheBrainAreaReportsOnlyBrains) {
    struct Case {
        std::string name;
        ItemType type;
        bool enabled;
        int reported;
    };
    const Case cases[] = {
        {"a brain", ItemType::Brain, true, 1},
        {"a vase", ItemType::Pot, true, 0},
        {"a brain while disabled", ItemType::Brain, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpComponent* jump = jumper();
        if (!c.enabled) {
            jump->disable_component(Reason::Jump);
            frame();
        }
        item_at(280, c.type);
        frame();
        EXPECT_EQ(seen.brain, c.reported);
        EXPECT_EQ(seen.start, 0);
        next_case();
    }
}

// Enabling for one reason while another still disables the component neither switches the areas back
// on nor jumps at what stands in them; clearing the last reason jumps at once while the area still
// knows the plant, else as soon as the area reports it again.
TEST_F(Jumping, EnablingJumpsOnlyWhenNoReasonDisablesAnyMore) {
    struct Case {
        std::string name;
        int frames_after_disabling;
        int frames_after_first_enabling;
        int starts_at_once;
    };
    const Case cases[] = {
        {"both cleared within the frame", 0, 0, 1},
        {"both cleared after the areas stopped", 2, 0, 0},
        {"frames pass with one reason left", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpComponent* jump = jumper();
        auto* area = jump->get_node_as<Area2D>(JumpComponent::kJumpAreaName);
        plant_at(280);
        frame();
        ASSERT_EQ(seen.start, 1);
        seen.start = 0;
        jump->disable_component(Reason::Jump);
        jump->disable_component(Reason::Death);
        frame(c.frames_after_disabling);
        jump->enable_component(Reason::Jump);
        EXPECT_EQ(seen.start, 0) << "Death still disables";
        frame(c.frames_after_first_enabling);
        EXPECT_EQ(seen.start, 0);
        if (c.frames_after_first_enabling > 0) {
            EXPECT_FALSE(area->monitoring());
        }
        jump->enable_component(Reason::Death);
        EXPECT_EQ(seen.start, c.starts_at_once);
        frame(2);
        EXPECT_TRUE(area->monitoring());
        EXPECT_GE(seen.start, 1) << "the area reports the plant again";
        next_case();
    }
}

TEST_F(Jumping, AComponentDisabledByItsSceneJumpsOnceEnabled) {
    JumpComponent* jump = jumper([](TestZombie&, JumpComponent& j) { j.is_enable_default = false; });
    plant_at(280);
    frame(2);
    EXPECT_EQ(seen.start, 0);
    jump->enable_component(Reason::Default);
    frame(2);  // the area monitors from the end of the frame and reports the plant at the next step
    EXPECT_EQ(seen.start, 1);
}

TEST_F(Jumping, TheJumpSoundIsASettingAndSilentWhenEmpty) {
    JumpComponent* silent = jumper();
    silent->call("_play_jump_SFX");
    EXPECT_EQ(null->starts().size(), 0u);
    next_case();
    JumpComponent* vaulter = jumper([](TestZombie&, JumpComponent& j) { j.jump_sfx = "Polevault"; });
    vaulter->call("_play_jump_SFX");
    EXPECT_EQ(starts_of("polevault"), 1);
}

TEST_F(Jumping, AComponentWithoutItsJumpAreaReportsAndNeverJumps) {
    lk::test::LogCapture log;
    auto built = make_zombie(kHp);
    built->set_position(kAt);
    auto* jump = CharacterSceneBuilder::add_owned(*built, std::make_unique<JumpComponent>(), *built, true);
    zombie = enter(std::move(built));
    EXPECT_TRUE(log.contains(JumpComponent::kJumpAreaName));
    plant_at(280);
    frame();
    jump->enable_component(Reason::Default);
    EXPECT_FALSE(jump->is_jumping());
}

}  // namespace
}  // namespace lk::game::test

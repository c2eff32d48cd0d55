/*
 * Drives emitters through fixed physics steps in a scene tree and checks particle counts,
 * positions, looks and signals. Each fixture test fills a Parameters value, hands it to make,
 * steps the driver and reads the particles back, while finished signals land in the fixture's
 * events list. Particles emitted in one step are first aged in the next, so n updates of a fresh
 * burst take n + 1 steps. Curves and gradients are sampled directly, without a tree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_emitter_2d.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using P = ParticleEmitter2D::Parameters;
// The step counts below assume 60 steps a second, so a lifetime of 1.0 is 60 updates.
constexpr double kDt = SceneTree::kPhysicsStep;

TEST(ParticleCurves, EmptyIsNeutralAndEndsAreHeld) {
    EXPECT_EQ(Curve().sample(0.3), 1.0);
    EXPECT_EQ(Gradient().sample(0.3), Color(1, 1, 1, 1));
    // Sorted by time the points are 0.05, 0.8 and 1.0, so 0.425 lies halfway up the rise: (0.425 -
    // 0.05) / 0.75 = 0.5. Unsorted points would break the search for the right segment.
    const Curve fade{{0.8, 1.0}, {0.05, 0.0}, {1.0, 0.0}};  // given out of order
    EXPECT_EQ(fade.sample(0.0), 0.0);
    EXPECT_NEAR(fade.sample(0.425), 0.5, 1e-12);
    EXPECT_EQ(fade.sample(0.9), 0.5);
    EXPECT_EQ(fade.sample(2.0), 0.0);
    const Gradient embers{{0.0, Color{1, 0.8f, 0.3f, 0}}, {0.3, Color{1, 0.9f, 0.5f, 1}}};
    EXPECT_FLOAT_EQ(embers.sample(0.15).a, 0.5f);
    EXPECT_EQ(embers.sample(0.9), Color(1, 0.9f, 0.5f, 1));
}

class EmitterTest : public test::TreeTest {
  protected:
    // The tree owns the emitter; the pointer is only borrowed. The seed is set before the restart
    // so that the cycle under test draws from it, and finished is connected last so that nothing
    // from the setup is recorded. Emitters made in one test share the events list, which does not
    // tell them apart.
    ParticleEmitter2D* make(const P& params, uint32_t seed = 1) {
        auto* e = root()->make_child<ParticleEmitter2D>();
        e->set_seed(seed);
        e->set_parameters(params);
        e->restart();
        e->finished.connect([this] { events.push_back("finished"); });
        return e;
    }
    static const ParticleEmitter2D::Particle& first_alive(const ParticleEmitter2D* e) {
        for (const auto& p : e->particles()) {
            if (p.alive)
                return p;
        }
        // Static because a reference to it is returned. ADD_FAILURE marks the test failed but does
        // not stop it, so the caller still needs a particle to read.
        static const ParticleEmitter2D::Particle none{};
        ADD_FAILURE() << "no particle alive";
        return none;
    }
};

// The snowflake burst: 80 flakes at once, 0.67 s each.
TEST_F(EmitterTest, AOneShotEmitterFinishesOnce) {
    P burst;
    burst.amount = 80;
    burst.lifetime = 0.67;
    burst.one_shot = true;
    burst.explosiveness = 1.0;
    auto* e = make(burst);
    driver.step_physics(1);
    EXPECT_EQ(e->alive_count(), 80);
    driver.step_physics(40);  // 0.67 s is 40.2 steps: a flake dies at the 41st update
    EXPECT_EQ(e->alive_count(), 80);
    EXPECT_FALSE(e->emitting());  // the cycle is over
    EXPECT_TRUE(events.empty());
    driver.step_physics(1);
    EXPECT_EQ(e->alive_count(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    driver.step_physics(120);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(e->is_physics_processing());  // idle emitters cost nothing

    e->set_emitting(true);  // a spent one-shot runs a new cycle
    // One step to emit and 41 updates to outlive 0.67 s, as in the first cycle.
    driver.step_physics(42);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(EmitterTest, RestartDropsTheRunningCycleWithoutFinishing) {
    P burst;
    burst.amount = 4;
    burst.lifetime = 0.5;
    burst.one_shot = true;
    auto* e = make(burst);
    driver.step_physics(20);
    e->restart();
    EXPECT_EQ(e->alive_count(), 0);
    // Four slots spread over 30 steps emit the last flake about step 23, and it lives 30 more. So
    // 20 steps after the restart nothing may finish, and 60 steps after it exactly one cycle has.
    driver.step_physics(20);
    EXPECT_TRUE(events.empty());
    driver.step_physics(40);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(EmitterTest, SlotsAreSpreadOverTheCycleUnlessExplosive) {
    P flame;
    flame.amount = 10;
    flame.lifetime = 1.0;
    auto* e = make(flame);
    driver.step_physics(30);
    // Slots start a tenth of a second apart; after half the cycle those at 0.0 to 0.4 have
    // emitted.
    EXPECT_EQ(e->alive_count(), 5);
    driver.step_physics(60);
    EXPECT_EQ(e->alive_count(), 10);  // steady: each slot emits again as its particle dies
    e->set_amount_ratio(0.5);
    // A full lifetime, so that the particles emitted at the old ratio have died before the count
    // is taken.
    driver.step_physics(60);
    EXPECT_EQ(e->alive_count(), 5);
    e->set_emitting(false);
    int steps = 0;
    // The signal must still be absent before each step that starts with live particles. The limit
    // of 120 steps, twice the lifetime, ends the loop if particles never die.
    for (; e->alive_count() > 0 && steps < 120; ++steps) {
        EXPECT_TRUE(events.empty());
        driver.step_physics(1);
    }
    EXPECT_GT(steps, 1);                                      // the last particles live out their lives
    EXPECT_EQ(events, std::vector<std::string>{"finished"});  // in the step the last one died
}

TEST_F(EmitterTest, ParticlesFollowVelocityGravityAndDamping) {
    P spark;
    spark.amount = 1;
    spark.lifetime = 2.0;
    spark.explosiveness = 1.0;
    spark.direction = {-1, 0};
    // No spread, and equal minimum and maximum values, take chance out of the motion, so exact
    // results can be computed.
    spark.spread = 0;
    spark.initial_velocity_min = spark.initial_velocity_max = 120;
    spark.gravity = {0, 300};
    spark.angular_velocity_min = spark.angular_velocity_max = 90;
    auto* e = make(spark);
    e->set_position({500, 100});  // local: positions are the emitter's own
    driver.step_physics(31);      // emitted in the first step, then 30 updates
    const auto& p = first_alive(e);
    const int n = 30;
    EXPECT_NEAR(p.position.x, -120.0 * n * kDt, 1e-9);
    EXPECT_NEAR(p.position.y, 300.0 * kDt * kDt * n * (n + 1) / 2.0, 1e-9);  // velocity first, then position
    // The parameter is in degrees per second and the rotation in radians: 90 degrees a second for
    // half a second gives a quarter of pi.
    EXPECT_NEAR(p.rotation, M_PI / 2.0 * n * kDt, 1e-9);

    P slowed = spark;
    slowed.gravity = {};
    slowed.damping_min = slowed.damping_max = 240;  // 120 px/s gone in 0.5 s
    e->set_parameters(slowed);
    e->restart();
    // Speed reaches zero after 30 updates; the other 30 show that damping stops a particle and
    // does not push it backwards. The distance is (3600 - 1860) / 60 = 29 px.
    driver.step_physics(61);
    EXPECT_EQ(first_alive(e).velocity, Vector2(0, 0));
    // 4 px/s less each update: (120 - 4) + (120 - 8) + ... + 0 px/s, each for one step.
    EXPECT_NEAR(first_alive(e).position.x, -(120.0 * 30 - 4.0 * 465) * kDt, 1e-9);
}

TEST_F(EmitterTest, WorldParticlesStayWhereTheyWereEmitted) {
    P trail;
    trail.amount = 1;
    trail.lifetime = 5.5;
    trail.explosiveness = 1.0;
    trail.gravity = {};
    trail.local_coords = false;
    auto* e = make(trail);
    e->set_position({300, 200});
    e->restart();
    // The particle is emitted in this step and takes the emitter's position at that moment; the
    // move to x = 100 afterwards must not carry it along.
    driver.step_physics(1);
    e->set_position({100, 200});  // the ball rolls on
    driver.step_physics(10);
    EXPECT_EQ(first_alive(e).position, Vector2(300, 200));

    trail.local_coords = true;
    auto* local = make(trail);
    local->set_position({300, 200});
    driver.step_physics(1);
    local->set_position({100, 200});
    driver.step_physics(10);
    EXPECT_EQ(first_alive(local).position, Vector2(0, 0));  // moves with the emitter
}

TEST_F(EmitterTest, CurvesRampsAndFramesFollowTheLife) {
    P flake;
    flake.amount = 1;
    flake.lifetime = 1.0;
    flake.explosiveness = 1.0;
    flake.scale_curve = Curve{{0.0, 0.2}, {0.25, 1.0}, {0.7, 1.0}, {1.0, 0.0}};
    flake.alpha_curve = Curve{{0.0, 1.0}, {0.8, 1.0}, {1.0, 0.0}};
    flake.color = {1, 0.5f, 0.5f, 1};
    flake.color_ramp = Gradient{{0.0, Color{1, 1, 1, 1}}, {1.0, Color{0, 0, 0, 1}}};
    flake.h_frames = 4;
    flake.anim_speed_min = flake.anim_speed_max = 1.0;  // the sheet once over the life
    auto* e = make(flake);
    driver.step_physics(1);
    EXPECT_NEAR(first_alive(e).scale, 0.2, 1e-9);
    EXPECT_EQ(first_alive(e).frame, 0);
    driver.step_physics(54);  // 0.9 of the life
    const auto& p = first_alive(e);
    // At 0.9 the scale is on its way from 1 at 0.7 to 0 at 1.0: 0.1 / 0.3. Alpha is halfway from
    // 0.8 to 1.0. The ramp gives 0.1, multiplied by the base colour's 1 for red and 0.5 for green.
    // The frame is 0.9 * 4 = 3.6, rounded down.
    EXPECT_NEAR(p.scale, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(p.color.a, 0.5, 1e-6);
    EXPECT_NEAR(p.color.r, 0.1, 1e-6);
    EXPECT_NEAR(p.color.g, 0.05, 1e-6);
    EXPECT_EQ(p.frame, 3);
}

TEST_F(EmitterTest, SameSeedSameParticles) {
    P spray;
    spray.amount = 20;
    spray.lifetime = 0.5;
    spray.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    spray.emission_box_extents = {40, 25};
    spray.spread = 20;
    spray.initial_velocity_min = 100;
    spray.initial_velocity_max = 125;
    spray.randomness = 0.5;
    // Both run in the same tree, step by step in turn, so they can match only if neither disturbs
    // the other's random sequence.
    auto* a = make(spray, 7);
    auto* b = make(spray, 7);
    auto* c = make(spray, 8);
    driver.step_physics(20);
    bool differs = false;
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        differs |= a->particles()[i].position != c->particles()[i].position;
        if (a->particles()[i].alive) {
            // The extents are half sizes: a particle starts at most 40 from the centre and travels
            // at most 62.5 in its life.
            EXPECT_LE(std::abs(a->particles()[i].position.x), 40.0 + 125.0 * 0.5);
        }
    }
    EXPECT_TRUE(differs);
}

TEST_F(EmitterTest, ASubEmitterIsFedFromEveryParticle) {
    P ground;
    ground.amount = 2;
    ground.lifetime = 5.5;
    ground.explosiveness = 1.0;
    ground.gravity = {};
    ground.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    ground.emission_box_extents = {0, 15};
    ground.sub_emitter_frequency = 5.0;
    P embers;
    embers.amount = 2000;
    embers.lifetime = 1.5;
    embers.gravity = {0, -10};
    auto* trail = make(ground);
    auto* sparks = make(embers);
    sparks->set_emitting(false);  // fed only by the trail
    trail->set_sub_emitter(sparks);
    // Two particles for one second at 5 each make 10. Embers live 90 steps, so none has died by
    // the time they are counted.
    driver.step_physics(61);  // 60 updates of the two ground particles at 5 a second
    EXPECT_EQ(sparks->alive_count(), 10);
    test::LogCapture log;
    // An emitter may not feed itself: the call is refused with one error and the earlier link
    // stays.
    trail->set_sub_emitter(trail);
    EXPECT_EQ(trail->sub_emitter(), sparks);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(EmitterTest, PausedTreeFreezesParticles) {
    P p;
    p.amount = 3;
    p.lifetime = 1.0;
    auto* e = make(p);
    driver.step_physics(30);
    const Vector2 at = first_alive(e).position;
    const int alive = e->alive_count();
    tree.set_paused(true);
    // As long as a whole lifetime: if the emitter ran on, the first particle would die and the
    // third slot, due after two thirds of the cycle, would emit.
    driver.step_physics(60);
    EXPECT_EQ(first_alive(e).position, at);
    EXPECT_EQ(e->alive_count(), alive);
}

TEST_F(EmitterTest, OutOfRangeParametersAreClampedAndReported) {
    // Captures from before make, since the errors are reported while the parameters are being set,
    // one for each of the four bad fields.
    test::LogCapture log;
    P bad;
    bad.amount = 0;
    bad.lifetime = -1;
    bad.explosiveness = 2;
    bad.spread = 400;
    auto* e = make(bad);
    EXPECT_EQ(e->parameters().amount, 1);
    // The shortest lifetime is one physics step, not zero.
    EXPECT_DOUBLE_EQ(e->parameters().lifetime, kDt);
    EXPECT_EQ(e->parameters().explosiveness, 1.0);
    EXPECT_EQ(e->parameters().spread, 180.0);
    EXPECT_EQ(log.error_count(), 4);
    EXPECT_TRUE(e->set_property("emitting", false));
    EXPECT_EQ(e->get_property("emitting"), Variant(false));
}

}  // namespace
}  // namespace lk

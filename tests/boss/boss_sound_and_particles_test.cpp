#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "game/character/zombie/boss/boss_sound.h"
#include "game/character/zombie/boss/death_light.h"
#include "game/fx/boss/boss_explosion_particles.h"
#include "game/fx/boss/boss_fire_trace_particles.h"
#include "game/fx/boss/boss_snowflake_particles.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

class BossSoundAndLight : public lk::test::TreeTest {
  protected:
    void SetUp() override { AudioServer::singleton().use_null_backend(); }
    void seconds(double s) { driver.step_physics(int(s * SceneTree::kPhysicsTicksPerSecond + 0.5)); }
};

// A key without a sound makes no player; sounds that overlap each get a player of the pool, on the
// sound-effects bus; a freeze pauses those that play and the thaw lets them go on.
TEST_F(BossSoundAndLight, TheSoundPoolGrowsAndPausesTogether) {
    auto* sound = root()->add_child(std::make_unique<BossSound>());
    sound->play("no such key");
    EXPECT_TRUE(sound->pool().empty());
    for (int i = 0; i < 3; ++i)
        sound->play("spawn");
    ASSERT_EQ(sound->pool().size(), 3u);
    for (const AudioStreamPlayer* player : sound->pool()) {
        EXPECT_TRUE(player->playing());
        EXPECT_EQ(player->bus(), BossSound::kBus);
    }
    sound->pause_all();
    for (const AudioStreamPlayer* player : sound->pool())
        EXPECT_TRUE(player->stream_paused());
    sound->resume_all();
    for (const AudioStreamPlayer* player : sound->pool())
        EXPECT_FALSE(player->stream_paused());
}

// A flash rises to full light, holds and fades out in 0.45 s; a second flash during the fade rises again
// from the light reached so far.
TEST_F(BossSoundAndLight, TheDeathFlashRisesHoldsAndFades) {
    auto* light = root()->add_child(std::make_unique<DeathLight>());
    EXPECT_EQ(light->opacity(), 0.0);
    light->flash();
    seconds(0.12);
    EXPECT_NEAR(light->opacity(), 1.0, 1e-6);
    seconds(0.2);
    const double fading = light->opacity();
    EXPECT_GT(fading, 0.0);
    EXPECT_LT(fading, 1.0);
    light->flash();
    seconds(1.0 / 60.0);
    EXPECT_GT(light->opacity(), fading);
    seconds(1.0);
    EXPECT_NEAR(light->opacity(), 0.0, 1e-6);
}

class BossParticles : public lk::test::TreeTest {
  protected:
    void seconds(double s) { driver.step_physics(int(s * SceneTree::kPhysicsTicksPerSecond + 0.5)); }
};

// The fire trail, asked to fade, stops its sparks at once, emits `stopped` once at the end of the fade
// and is gone after it.
TEST_F(BossParticles, AFireTrailFadesOnceAndIsGone) {
    auto* trail = root()->add_child(std::make_unique<BossFireTraceParticles>());
    seconds(1.0);
    ASSERT_NE(trail->embers(), nullptr);
    int stopped = 0;
    trail->stopped.connect(root(), [&stopped] { ++stopped; });
    WeakRef<BossFireTraceParticles> ref(trail);
    trail->fade_out_and_free(0.8);
    trail->fade_out_and_free(0.8);
    EXPECT_FALSE(trail->emitting());
    EXPECT_FALSE(trail->embers()->emitting());
    seconds(0.7);
    EXPECT_EQ(stopped, 0);
    seconds(0.2);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ref.get(), nullptr);
}

// A death explosion whose scene holds children ends up with exactly its three blast layers.
TEST_F(BossParticles, TheExplosionBuildsExactlyItsThreeLayers) {
    auto explosion = std::make_unique<BossExplosionParticles>();
    explosion->add_child(std::make_unique<Node2D>("Leftover"));
    auto* added = root()->add_child(std::move(explosion));
    ASSERT_EQ(added->child_count(), 3);
    EXPECT_NE(added->get_node_as<ParticleEmitter2D>("Ex1"), nullptr);
    EXPECT_NE(added->get_node_as<ParticleEmitter2D>("Ex2"), nullptr);
    EXPECT_NE(added->get_node_as<ParticleEmitter2D>("Ex3"), nullptr);
}

// The snowflake burst throws all 80 flakes at once, and they are gone at the end of their 0.67 s.
TEST_F(BossParticles, TheSnowflakeBurstThrowsEveryFlakeAtOnce) {
    auto burst = std::make_unique<BossSnowflakeParticles>();
    ParticleEmitter2D::Parameters once = burst->parameters();
    once.one_shot = true;
    burst->set_parameters(std::move(once));
    auto* added = root()->add_child(std::move(burst));
    seconds(2.0 / 60.0);
    EXPECT_EQ(added->alive_count(), 80);
    seconds(0.7);
    EXPECT_EQ(added->alive_count(), 0);
}

}  // namespace
}  // namespace lk::game::test

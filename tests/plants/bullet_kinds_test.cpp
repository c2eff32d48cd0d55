/*
 * Fires straight-flying projectiles at shipped zombies and checks what sets the kinds apart:
 * damage, slowing and freezing, splash, penetration, fading damage and impact sounds. The
 * table-driven tests place fresh zombies for each row, shoot from a few pixels short of them,
 * advance whole physics steps and clear the battle before the next row. Zombies walk while time
 * passes, so shots are aimed from their current position. The last test needs no battle: it feeds
 * a small JSON text to the kind data reader and checks the values and the log.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "game/bullet/bullet_kind_data.h"
#include "game/core/sound_tables.h"
#include "game/fx/bullet_effect_000_base.h"
#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

using B = BulletType;
using Factor = Character000Base::E_Influence_Speed_Factor;

constexpr B kStraightKinds[] = {
    B::Bullet001Pea,          B::Bullet002PeaSnow,         B::Bullet003Puff,           B::Bullet004Fume,
    B::Bullet005PuffLongTime, B::Bullet006PeaFire,         B::Bullet007Cactus,         B::Bullet008Star,
    B::Bullet019Brave_Puff,   B::Bullet021SnowQueenBullet, B::Bullet022SnowFumeBullet, B::Bullet999GloomFume};

// A factor that is not set counts as 1.0, normal speed. Comparing exactly is fine, as 0.5 has an
// exact binary form.
bool slowed(const Character000Base& c) {
    return c.influence_speed_factor(Factor::IceDecelerateSpeed).value_or(1.0) == 0.5;
}

bool frozen(const Character000Base& c) {
    return c.influence_speed_factor(Factor::IceFreezeSpeed).value_or(1.0) == 0.0;
}

// Counts direct children alone, so an effect still carried inside a projectile is not included
// until it is handed to the container.
int effects_in(const Node& container) {
    int n = 0;
    for (const Node* child : container.children())
        n += dynamic_cast<const BulletEffect000Base*>(child) != nullptr;
    return n;
}

// Peas of 20 into a normal zombie of 270: two thirds (179) and one third (89) of its body are where
// the arm and then the head fall, so the 5th pea takes the arm and the 10th the head with the life.
TEST_F(BulletTest, ANormalZombieLosesItsArmAtTheFifthPeaAndDiesAtTheTenth) {
    lk::test::LogCapture quiet;
    Zombie000Base* z = zombie(1, 600.0);
    steps(1);
    // The node is looked up once and kept: the arm is lost by being hidden, which the loop reads
    // through visible().
    Node* arm = z->get_node("Body/BodyCorrect/Zombie_outerarm_upper/Zombie_outerarm_lower");
    ASSERT_NE(arm, nullptr);
    int arm_lost_at = 0, dead_at = 0;
    // After four peas the body is at 190, above 179, and after five at 170, so the arm goes at the
    // fifth. After nine it is at 90, above 89, and after ten at 70, so the head goes at the tenth.
    for (int pea = 1; pea <= 10; ++pea) {
        // Fired from 60 px before where the zombie is now. At 300 px a second that takes about 0.2
        // s, so each pea has landed before the next is fired.
        shoot(B::Bullet001Pea, 1, z->global_position().x - 60.0);
        seconds(0.3);
        if (z->is_death)
            EXPECT_LE(hp(*z).curr_hp(), 270 - 20 * pea) << "a dead zombie's body runs down";
        else
            EXPECT_EQ(hp(*z).curr_hp(), 270 - 20 * pea) << "pea " << pea;
        if (!arm_lost_at && !dynamic_cast<CanvasItem*>(arm)->visible())
            arm_lost_at = pea;
        if (!dead_at && z->is_death)
            dead_at = pea;
    }
    EXPECT_EQ(arm_lost_at, 5);
    EXPECT_EQ(dead_at, 10);
}

// What the icy and burning kinds do to the zombie they strike, and for how long.
TEST_F(BulletTest, SlowingFreezingAndThawing) {
    enum class Before { Nothing, Slowed, Frozen };
    // Both times count from the hit, and 0 skips the timed checks. The snow queen's slow follows
    // her freeze, so it ends at 0.8 + 10 = 10.8 s and is not yet there right after the hit.
    struct Case {
        const char* what;
        B kind;
        ZombieType zombie_kind;
        int shield;
        Before before;
        bool slowed_after_hit, frozen_after_hit;
        double frozen_for;  // seconds after the hit
        double slowed_until;
    };
    const Case cases[] = {
        {"a snow pea slows for 3 s", B::Bullet002PeaSnow, ZombieType::Z001Norm, 0, Before::Nothing, true,
         false, 0, 3.0},
        {"a held shield keeps the slow off", B::Bullet002PeaSnow, ZombieType::Z001Norm, 100, Before::Nothing,
         false, false, 0, 0},
        {"the ice machine is never slowed by it", B::Bullet002PeaSnow, ZombieType::Z013Glissor, 0,
         Before::Nothing, false, false, 0, 0},
        {"the snow queen freezes for 0.8 s, then slows for 10 s", B::Bullet021SnowQueenBullet,
         ZombieType::Z001Norm, 0, Before::Nothing, false, true, 0.8, 10.8},
        {"the snow queen's pea stops at a held shield", B::Bullet021SnowQueenBullet, ZombieType::Z001Norm,
         100, Before::Nothing, false, false, 0, 0},
        {"snow fume slows through a shield for 10 s", B::Bullet022SnowFumeBullet, ZombieType::Z001Norm, 100,
         Before::Nothing, true, false, 0, 10.0},
        {"a fire pea ends a slow", B::Bullet006PeaFire, ZombieType::Z001Norm, 0, Before::Slowed, false, false,
         0, 0},
        {"a fire pea thaws a frozen zombie, slow and all", B::Bullet006PeaFire, ZombieType::Z001Norm, 0,
         Before::Frozen, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture quiet;
        Zombie000Base* z = zombie(1, 600.0, 0, c.shield);
        // Changes the kind alone: the body is still the normal zombie's, so a row tests the rule
        // tied to the kind and not another scene's health or armour.
        z->zombie_type = c.zombie_kind;
        steps(1);
        // Twenty seconds outlast the row's checks, so a slow or freeze that is gone by then was
        // ended by the fire pea and did not run out.
        if (c.before == Before::Slowed)
            z->be_ice_decelerate(20.0);
        if (c.before == Before::Frozen)
            z->be_ice_freeze(20.0, 20.0);
        WeakRef<Bullet000NormBase> shot(shoot(c.kind, 1, z->global_position().x - 34.0));
        int hit_at = -1;
        // Advances one step at a time to stop at the step of the hit, from which the times below
        // are measured. A spent shot shows as gone or queued for deletion; one that penetrates
        // flies on, so its hit count is read as well. The empty reference must be tested first,
        // before the shot is used.
        for (int step = 0; step < 30 && hit_at < 0; ++step) {
            steps(1);
            if (!shot || shot->is_queued_for_deletion() || shot->curr_attack_num() > 0)
                hit_at = step;
        }
        ASSERT_GE(hit_at, 0) << "the shot hit";
        EXPECT_EQ(slowed(*z), c.slowed_after_hit);
        EXPECT_EQ(frozen(*z), c.frozen_after_hit);
        double t = 0.0;
        // Takes a time since the hit and steps just the difference, so the calls must go in
        // ascending order. For the snow queen they are 0.7, 0.9, 10.7 and 10.9 s.
        auto advance_to = [&](double s) {
            seconds(s - t);
            t = s;
        };
        // The end of the freeze is bracketed by 0.1 s on either side, which leaves room for
        // rounding to whole steps.
        if (c.frozen_for > 0.0) {
            advance_to(c.frozen_for - 0.1);
            EXPECT_TRUE(frozen(*z));
            advance_to(c.frozen_for + 0.1);
            EXPECT_FALSE(frozen(*z));
        }
        if (c.slowed_until > 0.0) {
            advance_to(c.slowed_until - 0.1);
            EXPECT_TRUE(slowed(*z));
        }
        // Also runs for rows with both times 0, where it checks 0.1 s after the hit that no late
        // slow or freeze has set in.
        advance_to(std::max(c.slowed_until, c.frozen_for) + 0.1);
        EXPECT_FALSE(slowed(*z)) << "the slow has ended";
        EXPECT_FALSE(frozen(*z));
        z->free_now();
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

// The splash around the struck zombie: a fire pea splashes unless the shield holds (the newspaper is
// no shield for it) or the struck one is the ice machine or the catapult; a brave puff splashes its
// own lane only.
TEST_F(BulletTest, SplashAroundTheStruckZombie) {
    struct Case {
        const char* what;
        B kind;
        ZombieType struck_kind;
        int struck_shield;
        int neighbour_lane;  // the neighbour stands beside the struck zombie in this lane
        int neighbour_body;  // afterwards
    };
    // A splash takes 13 from the neighbour, 270 to 257. The shield of 100 is the same in the plain
    // and the newspaper row, so the kind alone decides between them.
    const Case cases[] = {
        {"a fire pea splashes its lane", B::Bullet006PeaFire, ZombieType::Z001Norm, 0, 1, 257},
        {"and the next lane", B::Bullet006PeaFire, ZombieType::Z001Norm, 0, 2, 257},
        {"not past a held shield", B::Bullet006PeaFire, ZombieType::Z001Norm, 100, 1, 270},
        {"but past a newspaper", B::Bullet006PeaFire, ZombieType::Z006Paper, 100, 1, 257},
        {"never around the ice machine", B::Bullet006PeaFire, ZombieType::Z013Glissor, 0, 1, 270},
        {"never around the catapult", B::Bullet006PeaFire, ZombieType::Z023Catapult, 0, 1, 270},
        {"a brave puff splashes its lane", B::Bullet019Brave_Puff, ZombieType::Z001Norm, 0, 1, 257},
        {"but not the next one", B::Bullet019Brave_Puff, ZombieType::Z001Norm, 0, 2, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture quiet;
        Zombie000Base* struck = zombie(1, 600.0, 0, c.struck_shield);
        struck->zombie_type = c.struck_kind;
        // Stands 40 px beyond the struck zombie as the shot flies, so in the same lane the shot
        // reaches the struck one first and the neighbour's loss is splash.
        Zombie000Base* neighbour = zombie(c.neighbour_lane, 640.0);
        steps(1);
        shoot(c.kind, 1, struck->global_position().x - 40.0);
        seconds(0.5);
        // Without this a shot that missed would pass the rows that expect an untouched neighbour.
        // The armour is counted in because a held shield may take the whole hit.
        EXPECT_LT(hp(*struck).get_all_hp(), 270 + c.struck_shield) << "the struck zombie is hit";
        EXPECT_EQ(hp(*neighbour).curr_hp(), c.neighbour_body);
        struck->free_now();
        neighbour->free_now();
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

// A fume hits every zombie of its lane within its reach, each once. Its hit effect plays on the first
// hit only and belongs to the container from then on: the later hits, one of them after the effect
// has gone, show none and touch nothing of it.
TEST_F(BulletTest, FumePenetratesAndItsEffectPlaysOnce) {
    lk::test::LogCapture quiet;
    const double start = 200.0;
    std::vector<Zombie000Base*> zombies;
    // The 4 px make up for the hurt box lying a little behind the feet, so dx is the distance from
    // the shot's start to the box. The first three are within the fume's reach, the fourth beyond
    // it.
    for (double dx : {40.0, 100.0, 300.0, 440.0})
        zombies.push_back(zombie(1, start + dx + 4.0));
    steps(1);
    Bullet000NormBase* fume = shoot(B::Bullet004Fume, 1, start);
    // The fume must start with an effect, or finding none after the first hit would prove nothing.
    ASSERT_NE(fume->bullet_effect(), nullptr);
    WeakRef<Bullet000NormBase> alive(fume);
    int most_effects = 0;
    bool effect_left_after_first_hit = false;
    // Watched step by step for 1.5 s, as the effect comes and goes in between and a look at the
    // end would miss it.
    for (int step = 0; step < 90; ++step) {
        steps(1);
        most_effects = std::max(most_effects, effects_in(*bullets));
        if (alive && alive->curr_attack_num() >= 1 && alive->bullet_effect())
            effect_left_after_first_hit = true;
    }
    EXPECT_FALSE(alive) << "freed at its distance";
    // One hit of 20 leaves 250; a second hit on the same zombie would leave 230.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hp(*zombies[size_t(i)]).curr_hp(), 250) << "zombie " << i;
    EXPECT_EQ(hp(*zombies[3]).curr_hp(), 270) << "out of reach";
    EXPECT_EQ(most_effects, 1);
    EXPECT_FALSE(effect_left_after_first_hit);
    EXPECT_EQ(effects_in(*bullets), 0) << "the effect has played and freed itself";
}

TEST_F(BulletTest, ABravePuffsDamageFadesTo30) {
    lk::test::LogCapture quiet;
    // No zombie stands in the lane, so nothing spends the puff while its damage is read.
    Bullet000NormBase* puff = shoot(B::Bullet019Brave_Puff, 1, 100.0);
    EXPECT_EQ(puff->attack_value, 60);
    // The damage falls by one a step: 59 after 1 step, 31 after 29, 30 after 30. The ten steps
    // more show that it stops there.
    steps(1);
    EXPECT_EQ(puff->attack_value, 59);
    steps(28);
    EXPECT_EQ(puff->attack_value, 31);
    steps(1);
    EXPECT_EQ(puff->attack_value, 30);
    steps(10);
    EXPECT_EQ(puff->attack_value, 30);
}

// Each kind makes its own sound on impact, never another kind's, and every one of them is rendered.
TEST_F(BulletTest, EveryKindNamesItsOwnImpactSound) {
    std::set<SoundManager::TypeBulletSFX> seen;
    for (B kind : kStraightKinds) {
        SCOPED_TRACE(int(kind));
        lk::test::LogCapture quiet;
        Bullet000NormBase* b = shoot(kind, 1, 100.0);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->type_bullet_SFX, SoundManager::TypeBulletSFX::Null);
        // The set is kept over all kinds, and insert reports false when an earlier kind already
        // gave the same sound.
        EXPECT_TRUE(seen.insert(b->type_bullet_SFX).second) << "shared with another kind";
        EXPECT_FALSE(SoundTables::bullet(b->type_bullet_SFX).empty());
    }
}

// A hit plays its own kind's impact sound once, and a kind whose impact names several takes plays one.
TEST_F(BulletTest, AHitPlaysItsKindsImpactSound) {
    struct Case {
        B kind;
        std::set<std::string> takes;
    };
    const Case cases[] = {
        {B::Bullet001Pea, {"splat", "splat2", "splat3"}},
        {B::Bullet002PeaSnow, {"snowpeahit", "snowpeahit2"}},
        {B::Bullet006PeaFire, {"firepea"}},
        {B::Bullet004Fume, {"fumehit"}},
        {B::Bullet008Star, {"starhit", "starhit2"}},
    };
    // The null backend records each sound started, which lets the test read the file names without
    // playing anything.
    NullAudioBackend& audio = AudioServer::singleton().use_null_backend();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        lk::test::LogCapture quiet;
        Zombie000Base* z = zombie(1, 600.0);
        steps(30);  // a new window of the sound manager's effects
        // The record keeps growing over the rows, so the sounds of this shot are those from this
        // index on. It is taken after the waiting steps to leave out what played during them.
        const size_t before = audio.starts().size();
        shoot(c.kind, 1, z->global_position().x - 34.0);
        seconds(0.3);
        std::vector<std::string> impacts;
        for (size_t i = before; i < audio.starts().size(); ++i) {
            const std::string stem = audio.starts()[i].path.stem().string();
            // Other sounds may start in the same time, so the impacts are picked by name.
            // "firepea" has neither "hit" nor the "splat" prefix and is matched whole.
            if (stem.find("hit") != std::string::npos || stem.starts_with("splat") || stem == "firepea")
                impacts.push_back(stem);
        }
        // Fails for a silent hit as for a doubled one, and guards the access to the first entry
        // below.
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_TRUE(c.takes.contains(impacts[0])) << impacts[0];
        z->free_now();
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

TEST(BulletKindData, AnEntryWithoutItsImpactSoundIsReportedAndStaysSilent) {
    lk::test::LogCapture log;
    BulletKindData data;
    // Four entries, one of them good: 1 has no impact sound, 2 is complete, 3 names an unknown
    // sound and 77 is no projectile kind. A bad entry must not stop the others from being read.
    data.read(R"({"format": 1, "kinds": {"1": {"attack_value": 30}, "2": {"impact_sfx": "Pea"},
                  "3": {"impact_sfx": "Loud"}, "77": {}}})",
              "bullets.json");
    // The missing sound does not discard the rest of the entry: the damage of 30 is kept and just
    // the sound stays Null.
    EXPECT_EQ(data.kind(B::Bullet001Pea).attack_value, 30);
    EXPECT_EQ(data.kind(B::Bullet001Pea).impact_sfx, SoundManager::TypeBulletSFX::Null);
    EXPECT_EQ(data.kind(B::Bullet002PeaSnow).impact_sfx, SoundManager::TypeBulletSFX::Pea);
    EXPECT_EQ(data.kind(B::Bullet003Puff).impact_sfx, SoundManager::TypeBulletSFX::Null);
    // The messages begin with the name passed to read, followed by the path to the entry, so that
    // a faulty entry can be found in the data.
    EXPECT_TRUE(log.contains("bullets.json: kinds: 1: impact_sfx: missing"));
    EXPECT_TRUE(log.contains("bullets.json: kinds: 3: impact_sfx: expected the name of an impact sound"));
    EXPECT_TRUE(log.contains("bullets.json: kinds: 77: unknown projectile kind"));
}

}  // namespace
}  // namespace lk::game::test

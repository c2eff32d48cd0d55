/*
 * Checks how volume travels from a setting to a sound: decibels convert to a linear factor, a bus
 * multiplies its own factor with those of the buses it sends to, and the product scales the voices
 * that play through it. The bus tests share a fixture whose server plays into a null backend, so
 * the gain of a running voice can be read back directly. Refused requests are checked by the
 * errors they log and by the state they leave unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_db.h"
#include "support/audio_fixture.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using test::AudioTest;
using test::LogCapture;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct DbCase {
    double linear;
    double db;
};

TEST(AudioDb, LinearAndDecibelsConvertBothWays) {
    const DbCase cases[] = {
        {1.0, 0.0}, {0.5, -6.0206}, {0.1, -20.0}, {2.0, 6.0206}, {0.01, -40.0}, {1e-5, -100.0}, {0.0, -kInf},
    };
    for (const DbCase& c : cases) {
        SCOPED_TRACE(c.linear);
        // Infinity needs an exact comparison: the difference of two equal infinities is not a
        // number, so EXPECT_NEAR would fail.
        if (std::isinf(c.db)) {
            EXPECT_EQ(linear_to_db(c.linear), -kInf);
        } else {
            EXPECT_NEAR(linear_to_db(c.linear), c.db, 1e-4);
        }
        // The looser tolerance allows for the table's decibels being rounded to four decimals. The
        // round trip below uses the unrounded value and can be held to 1e-12.
        EXPECT_NEAR(db_to_linear(c.db), c.linear, 1e-5);
        EXPECT_NEAR(db_to_linear(linear_to_db(c.linear)), c.linear, 1e-12);
    }
    EXPECT_EQ(linear_to_db(-1.0), -kInf);  // nothing is quieter than silence
}

TEST_F(AudioTest, DefaultBusesAreMasterBgmSfx) {
    ASSERT_EQ(server.bus_count(), 3);
    EXPECT_EQ(server.bus_name(AudioServer::kMasterBus), "Master");
    EXPECT_EQ(server.bus_name(AudioServer::kBgmBus), "BGM");
    EXPECT_EQ(server.bus_name(AudioServer::kSfxBus), "SFX");
    EXPECT_EQ(server.bus_index("SFX"), AudioServer::kSfxBus);
    EXPECT_EQ(server.bus_index("Nope"), -1);
}

TEST_F(AudioTest, LinearVolumeRoundTripsAndZeroMutes) {
    const int sfx = AudioServer::kSfxBus;
    // Values above 1 are allowed and amplify: 1.5 is about +3.5 dB, while 0.001 is -60 dB.
    for (double v : {0.5, 1.0, 0.25, 1.5, 0.001}) {
        server.set_bus_volume_linear(sfx, v);
        EXPECT_NEAR(server.bus_volume_linear(sfx), v, 1e-12);
        EXPECT_NEAR(server.bus_volume_db(sfx), 20.0 * std::log10(v), 1e-9);
    }
    server.set_bus_volume_linear(sfx, 0.0);
    EXPECT_EQ(server.bus_volume_db(sfx), -kInf);
    EXPECT_EQ(server.bus_volume_linear(sfx), 0.0);
    EXPECT_EQ(server.bus_gain(sfx), 0.0);
}

TEST_F(AudioTest, BusGainMultipliesAlongSendsAndMuteSilences) {
    const int ui = server.add_bus("UI", "SFX");
    // New buses are appended, so the first one after the three defaults gets index 3.
    ASSERT_EQ(ui, 3);
    server.set_bus_volume_db(AudioServer::kMasterBus, -6.0);
    server.set_bus_volume_linear(AudioServer::kSfxBus, 0.5);
    server.set_bus_volume_linear(ui, 0.5);
    // UI's 0.5 times SFX's 0.5 is 0.25, and Master's -6 dB is about 0.501, so the gain is about
    // 0.125.
    EXPECT_NEAR(server.bus_gain(ui), db_to_linear(-6.0) * 0.25, 1e-12);
    // BGM does not send through SFX, so only Master's volume reaches it.
    EXPECT_NEAR(server.bus_gain(AudioServer::kBgmBus), db_to_linear(-6.0), 1e-12);

    // The mute sits one step along UI's send, and UI itself is never muted.
    server.set_bus_mute(AudioServer::kSfxBus, true);
    EXPECT_EQ(server.bus_gain(ui), 0.0);
    EXPECT_NEAR(server.bus_volume_linear(AudioServer::kSfxBus), 0.5, 1e-12);  // muting keeps the volume
    server.set_bus_mute(AudioServer::kSfxBus, false);
    EXPECT_NEAR(server.bus_gain(ui), db_to_linear(-6.0) * 0.25, 1e-12);
}

TEST_F(AudioTest, BadBusRequestsAreRefusedWithAnError) {
    LogCapture log;
    // A known value that none of the requests below may disturb; it is read again at the end.
    server.set_bus_volume_db(AudioServer::kSfxBus, -3.0);
    EXPECT_EQ(server.add_bus("SFX"), -1);
    EXPECT_EQ(server.add_bus("Voice", "Nowhere"), -1);
    EXPECT_EQ(server.add_bus(""), -1);
    server.set_bus_volume_db(AudioServer::kSfxBus, std::nan(""));
    // Only plus infinity is refused here. Minus infinity is the ordinary level of a bus set to
    // zero.
    server.set_bus_volume_db(AudioServer::kSfxBus, kInf);
    server.set_bus_volume_linear(AudioServer::kSfxBus, -0.5);
    server.set_bus_volume_linear(AudioServer::kSfxBus, kInf);
    server.set_bus_volume_db(7, 0.0);
    server.set_bus_mute(-1, true);
    // Three refused buses, four refused volumes and two indices out of range, with one error for
    // each.
    EXPECT_EQ(log.error_count(), 9);
    EXPECT_EQ(server.bus_count(), 3);
    EXPECT_EQ(server.bus_volume_db(AudioServer::kSfxBus), -3.0);
}

TEST_F(AudioTest, PlayingVoicesFollowBusChanges) {
    write_wav("sfx/hit.wav", 1.0);
    auto* p = make_player("sfx/hit.wav");
    p->set_bus("SFX");
    p->set_volume_db(-6.0);
    p->play();
    ASSERT_EQ(null.voices().size(), 1u);
    EXPECT_NEAR(null.voices()[0].gain, db_to_linear(-6.0), 1e-6);

    // play() is not called again, so the change has to reach a voice that is already running.
    server.set_bus_volume_linear(AudioServer::kSfxBus, 0.5);
    EXPECT_NEAR(null.voices()[0].gain, db_to_linear(-6.0) * 0.5, 1e-6);
    server.set_bus_mute(AudioServer::kMasterBus, true);
    EXPECT_EQ(null.voices()[0].gain, 0.0f);
    server.set_bus_mute(AudioServer::kMasterBus, false);
    p->set_volume_db(-kInf);
    EXPECT_EQ(null.voices()[0].gain, 0.0f);
}

TEST_F(AudioTest, UnknownBusWarnsAndPlaysAsMaster) {
    write_wav("sfx/hit.wav", 1.0);
    server.set_bus_volume_linear(AudioServer::kMasterBus, 0.5);
    auto* p = make_player("sfx/hit.wav");
    LogCapture log;
    p->set_bus("Ambience");
    EXPECT_TRUE(log.contains("no bus 'Ambience'"));
    p->play();
    ASSERT_EQ(null.voices().size(), 1u);
    EXPECT_NEAR(null.voices()[0].gain, 0.5, 1e-6);
    // Once the bus exists the player's sounds go through it.
    const int ambience = server.add_bus("Ambience");
    server.set_bus_volume_linear(ambience, 0.5);
    // The new bus's 0.5 times Master's 0.5. The player was not touched after play(), so it must
    // have kept the unknown name and found the bus once it existed.
    EXPECT_NEAR(null.voices()[0].gain, 0.25, 1e-6);
}

}  // namespace
}  // namespace lk

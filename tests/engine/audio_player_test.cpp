/*
 * Checks the life of a player's sound: starting, pausing, reaching the end, being stopped, and
 * losing its node or its backend. The fixture's driver moves time forward by hand and the null
 * backend records each start and the live voices, so positions are exact and nothing is heard. A
 * player tells its listeners about a sound that ran out, and stays quiet about one that was cut
 * off. Pausing comes from the player itself or from the tree through its process mode, and both
 * hold the position.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "support/audio_fixture.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using test::AudioTest;
using test::LogCapture;

// One frame at 60 frames a second.
constexpr double kFrame = 1.0 / 60.0;

TEST_F(AudioTest, PlayRecordsTheStartAndFinishesOnceAtTheEnd) {
    write_wav("assets/audio/SFX/ui/tap.wav", 0.5);
    auto* p = make_player("res://assets/audio/SFX/ui/tap.wav");
    int finished = 0;
    p->finished.connect([&] {
        EXPECT_FALSE(p->playing());  // already over when told
        ++finished;
    });
    p->play();
    EXPECT_TRUE(p->playing());
    ASSERT_EQ(null.starts().size(), 1u);
    EXPECT_EQ(null.starts()[0].path, res / "assets/audio/SFX/ui/tap.wav");
    EXPECT_EQ(null.starts()[0].from, 0.0);

    // 0.45 s is still inside the 0.5 s sound; the next 0.1 s carries it past the end.
    driver.advance(0.45);
    EXPECT_TRUE(p->playing());
    EXPECT_NEAR(p->playback_position(), 0.45, 1e-9);
    EXPECT_EQ(finished, 0);
    driver.advance(0.1);
    EXPECT_FALSE(p->playing());
    EXPECT_EQ(p->playback_position(), 0.0);
    EXPECT_EQ(finished, 1);
    // Time that passes after the end must not report it again.
    driver.advance(1.0);
    EXPECT_EQ(finished, 1);

    // Played again, it finishes again.
    p->play(0.4);
    // Starting at 0.4 leaves 0.1 s of sound, so 0.15 s is enough to end it.
    driver.advance(0.15);
    EXPECT_EQ(finished, 2);
}

TEST_F(AudioTest, StopAndRestartDoNotEmitFinished) {
    write_wav("a.wav", 0.5);
    auto* p = make_player("a.wav");
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    driver.advance(0.2);
    p->play(0.1);  // restarts from there
    EXPECT_NEAR(p->playback_position(), 0.1, 1e-9);
    // A restart replaces the running voice. Two voices here would mean the old one still sounds.
    EXPECT_EQ(null.voices().size(), 1u);
    p->stop();
    EXPECT_FALSE(p->playing());
    EXPECT_TRUE(null.voices().empty());
    driver.advance(1.0);
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioTest, StreamPauseHoldsThePositionAndResumesInPlace) {
    write_wav("a.wav", 1.0);
    auto* p = make_player("a.wav");
    p->play();
    driver.advance(0.3);
    p->set_stream_paused(true);
    // A paused sound counts as playing, so this call alone cannot tell whether it is moving.
    EXPECT_TRUE(p->playing());
    // Longer than the 0.7 s that remain, so a pause that leaked time would end the sound and not
    // just shift it.
    driver.advance(2.0);
    EXPECT_NEAR(p->playback_position(), 0.3, 1e-9);
    EXPECT_TRUE(p->playing());
    p->set_stream_paused(false);
    driver.advance(0.2);
    EXPECT_NEAR(p->playback_position(), 0.5, 1e-9);

    // play() starts unpaused.
    p->set_stream_paused(true);
    // The position starts from 0 again and the pause set just before is dropped, so 0.1 s later it
    // reads 0.1 and not 0.6.
    p->play();
    EXPECT_FALSE(p->stream_paused());
    driver.advance(0.1);
    EXPECT_NEAR(p->playback_position(), 0.1, 1e-9);
}

// `advances` is what is expected while the tree is in the state `tree_paused` gives; the test
// works out the opposite state itself.
struct PauseCase {
    const char* name;
    ProcessMode mode;
    bool tree_paused;
    bool advances;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class AudioTreePause : public AudioTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(AudioTreePause, PlaybackFollowsTheProcessMode) {
    const PauseCase& c = GetParam();
    write_wav("a.wav", 2.0);
    auto* p = make_player("a.wav");
    p->set_process_mode(c.mode);
    tree.set_paused(c.tree_paused);
    p->play();
    // Mode and pause were set before play(), so the voice must already start paused. Pausing it a
    // frame later would let a blip through.
    EXPECT_EQ(null.starts()[0].paused, !c.advances);
    driver.advance(0.5);
    EXPECT_NEAR(p->playback_position(), c.advances ? 0.5 : 0.0, 1e-9);
    EXPECT_TRUE(p->playing());

    // Flipping the tree's pause flips the playback from the next frame on, in place.
    tree.set_paused(!c.tree_paused);
    driver.advance(0.5);
    // Always runs in both states and Disabled in neither, while the other modes swap. For
    // pausable_running the position is 0.5 and then stays at 0.5 + 0; for pausable_paused it is 0
    // and then 0.5.
    const bool advances_after =
        c.mode == ProcessMode::Always || (c.mode != ProcessMode::Disabled && !c.advances);
    EXPECT_NEAR(p->playback_position(), (c.advances ? 0.5 : 0.0) + (advances_after ? 0.5 : 0.0), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, AudioTreePause,
    ::testing::Values(PauseCase{"pausable_running", ProcessMode::Pausable, false, true},
                      PauseCase{"pausable_paused", ProcessMode::Pausable, true, false},
                      PauseCase{"inherit_paused", ProcessMode::Inherit, true, false},
                      PauseCase{"always_paused", ProcessMode::Always, true, true},
                      PauseCase{"when_paused_paused", ProcessMode::WhenPaused, true, true},
                      PauseCase{"when_paused_running", ProcessMode::WhenPaused, false, false},
                      PauseCase{"disabled", ProcessMode::Disabled, false, false}),
    [](const auto& info) { return info.param.name; });

// The player keeps its default mode throughout and only its parent's mode changes, so the result
// shows that the mode is looked up through the tree.
TEST_F(AudioTest, PausedParentPausesAnInheritingPlayer) {
    write_wav("a.wav", 2.0);
    auto* menu = root()->make_child<Node>("Menu");
    menu->set_process_mode(ProcessMode::Always);
    auto* p = menu->make_child<AudioStreamPlayer>("Click");
    p->set_stream_key("a.wav");
    tree.set_paused(true);
    p->play();
    driver.advance(0.25);
    EXPECT_NEAR(p->playback_position(), 0.25, 1e-9);
    // The tree is still paused, so a pausable parent now stops the click where it is, at 0.25.
    menu->set_process_mode(ProcessMode::Pausable);
    driver.advance(0.25);
    EXPECT_NEAR(p->playback_position(), 0.25, 1e-9);
}

TEST_F(AudioTest, StartPositionIsClampedToTheStream) {
    write_wav("a.wav", 0.5);
    auto* p = make_player("a.wav");
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play(-1.0);
    EXPECT_EQ(null.starts().back().from, 0.0);
    p->play(9.0);
    // 9.0 is cut to the sound's length. A start at the very end is allowed, and the next frame
    // finishes it.
    EXPECT_EQ(null.starts().back().from, 0.5);
    driver.frame(kFrame);
    // One and not two: the play(-1.0) before was replaced by a restart, which does not report an
    // end.
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioTest, LoopingStreamWrapsAndNeverFinishes) {
    write_wav("music.wav", 1.0);
    auto* p = make_player("music.wav");
    // Looping is set on the stream, not on the player, and before play() so that the start carries
    // it.
    p->stream()->set_loop(true);
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    EXPECT_TRUE(null.starts()[0].loop);
    driver.advance(2.5);
    EXPECT_TRUE(p->playing());
    // 2.5 s over a 1 s sound is two full turns and 0.5 s of the third.
    EXPECT_NEAR(p->playback_position(), 0.5, 1e-6);
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioTest, PlayTogetherStartsStemsInOneBatch) {
    write_wav("assets/audio/BGM/Day.wav", 2.0);
    write_wav("assets/audio/BGM/Day-Drum.wav", 2.0);
    auto* melody = make_player("res://assets/audio/BGM/Day.mp3", "BGMPlay");
    auto* drums = make_player("res://assets/audio/BGM/Day-Drum.mp3", "BGMDrumPlay");
    // -100 dB is a gain of 1e-5, too quiet to hear, yet the stem runs. It can be turned up later
    // and still be in step with the melody.
    drums->set_volume_db(-100.0);
    auto* idle = make_player("res://assets/audio/BGM/Day.mp3", "Idle");
    // Started alone, it takes entry 0 and a batch of its own, which the stems' shared batch is
    // compared with.
    idle->play();
    const std::array<AudioStreamPlayer*, 2> stems = {melody, drums};
    AudioStreamPlayer::play_together(stems, 0.5);
    ASSERT_EQ(null.starts().size(), 3u);
    EXPECT_EQ(null.starts()[1].batch, null.starts()[2].batch);
    EXPECT_NE(null.starts()[0].batch, null.starts()[1].batch);
    EXPECT_EQ(null.starts()[2].path.filename(), "Day-Drum.wav");
    EXPECT_NEAR(null.starts()[2].gain, 1e-5, 1e-9);
    driver.advance(0.5);
    // Both began at 0.5 and ran for 0.5 s.
    EXPECT_NEAR(melody->playback_position(), 1.0, 1e-9);
    EXPECT_NEAR(drums->playback_position(), 1.0, 1e-9);
    // A stream is decoded once however many players use it.
    EXPECT_EQ(null.loaded_sound_count(), 2);
}

TEST_F(AudioTest, PlayTogetherLeavesOutPlayersThatCannotPlay) {
    write_wav("a.wav", 1.0);
    auto* ok = make_player("a.wav", "Ok");
    auto* empty = root()->make_child<AudioStreamPlayer>("Empty");
    auto detached = std::make_unique<AudioStreamPlayer>("Detached");
    // It borrows a good stream, so being outside the tree is the only thing that keeps it from
    // playing.
    detached->set_stream(ok->stream());
    LogCapture log;
    const std::array<AudioStreamPlayer*, 4> players = {empty, ok, detached.get(), nullptr};
    AudioStreamPlayer::play_together(players);
    // Three entries cannot play but two errors are expected, so at least one is left out quietly.
    // The playable one starts regardless of its neighbours.
    EXPECT_EQ(log.error_count(), 2);
    EXPECT_TRUE(ok->playing());
    EXPECT_FALSE(empty->playing());
    EXPECT_FALSE(detached->playing());
    EXPECT_EQ(null.starts().size(), 1u);
}

TEST_F(AudioTest, LeavingTheTreeStopsWithoutFinished) {
    write_wav("a.wav", 1.0);
    auto* p = make_player("a.wav");
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    // The returned pointer keeps the node alive, so p can still be asked afterwards.
    std::unique_ptr<Node> out = root()->remove_child(p);
    EXPECT_FALSE(p->playing());
    EXPECT_TRUE(null.voices().empty());
    driver.advance(2.0);
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioTest, FinishedHandlersMayFreeAndStartOtherPlayers) {
    write_wav("a.wav", 0.25);
    auto* first = make_player("a.wav", "First");
    auto* second = make_player("a.wav", "Second");
    auto* third = make_player("a.wav", "Third");
    int finished = 0;
    first->finished.connect([&] {
        ++finished;
        // Second began together with First and is just as long, so its end is due at the same
        // time. Freeing it here must cancel its report, which is why the count stays at 1.
        second->free_now();
        // Starts a voice while ends are still being reported, so the set of voices changes under
        // whatever is walking it.
        third->play();
    });
    second->finished.connect([&] { ++finished; });
    first->play();
    second->play();
    driver.advance(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(third->playing());
    ASSERT_EQ(null.voices().size(), 1u);
    // Longer than the whole 0.25 s sound, so Third is over whenever exactly it started.
    driver.advance(0.3);
    EXPECT_FALSE(third->playing());
}

TEST_F(AudioTest, FreedPlayerStopsItsVoice) {
    write_wav("a.wav", 1.0);
    auto* p = make_player("a.wav");
    p->play();
    p->free_now();
    EXPECT_TRUE(null.voices().empty());
    driver.advance(2.0);  // nothing left to tell
}

TEST_F(AudioTest, NewBackendStopsPlayersAndReloadsStreams) {
    write_wav("a.wav", 1.0);
    auto* p = make_player("a.wav");
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    // The fresh backend comes back by reference, since the starts after the change are recorded
    // there.
    NullAudioBackend& fresh = server.use_null_backend();
    EXPECT_FALSE(p->playing());
    EXPECT_EQ(finished, 0);
    p->play();
    ASSERT_EQ(fresh.starts().size(), 1u);
    // The player still holds its old stream, so the sound had to be loaded again for the new
    // backend.
    EXPECT_EQ(fresh.loaded_sound_count(), 1);
    driver.advance(1.5);
    // Only the second play ran to its end; the first was cut by the change.
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioTest, PropertiesByName) {
    auto* p = root()->make_child<AudioStreamPlayer>();
    // A whole number is accepted for a decimal property and reads back below as -12.0.
    EXPECT_TRUE(p->set_property("volume_db", Variant(-12)));
    EXPECT_TRUE(p->set_property("bus", Variant("SFX")));
    EXPECT_TRUE(p->set_property("stream_paused", Variant(true)));
    // A value of the wrong type is refused, and the bus read below is still SFX.
    EXPECT_FALSE(p->set_property("bus", Variant(3)));
    EXPECT_EQ(p->get_property("volume_db"), Variant(-12.0));
    EXPECT_EQ(p->get_property("bus"), Variant("SFX"));
    EXPECT_EQ(p->get_property("stream_paused"), Variant(true));
    EXPECT_EQ(p->get_property("name"), Variant("AudioStreamPlayer"));
}

}  // namespace
}  // namespace lk

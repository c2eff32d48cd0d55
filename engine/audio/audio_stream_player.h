#pragma once
// AudioStreamPlayer: a node that plays one stream at a time on a bus.
//
// play(from) starts the stream (again) from that second; stop() ends it without `finished`; `finished`
// is emitted once when a non-looping stream plays to its end. playing() holds from play() until then,
// also while the playback is paused. set_stream_paused(true) pauses in place and false resumes from the
// same sample; play() clears it.
//
// Pause: the player follows the tree's pause through its process mode like any node: when its hooks
// would not run (a Pausable player in a paused tree), the playback holds still; it resumes in place when
// they would run again. Changes of the tree's pause or of the mode take effect at the next drawn frame.
// Leaving the tree stops the playback.
//
// Volume: volume_db (-inf is silent) times the gain of the bus (AudioServer). A bus that does not exist
// plays as Master. Properties by name: "volume_db", "bus", "stream_paused".
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace lk {

class AudioStreamPlayer : public Node {
  public:
    AudioStreamPlayer() : Node("AudioStreamPlayer") {}
    explicit AudioStreamPlayer(std::string name) : Node(std::move(name)) {}
    ~AudioStreamPlayer() override;

    const Ref<AudioStream>& stream() const { return stream_; }
    // Stops the current playback.
    void set_stream(Ref<AudioStream> stream);
    // Loads the key through the audio server (a key that finds no sound is reported once and leaves no
    // stream); an empty key clears the stream.
    void set_stream_key(std::string_view key);

    double volume_db() const { return volume_db_; }
    // Refuses NaN and +inf.
    void set_volume_db(double db);
    const std::string& bus() const { return bus_; }
    void set_bus(std::string bus);

    bool playing() const { return bool(voice_); }
    bool stream_paused() const { return stream_paused_; }
    void set_stream_paused(bool paused);
    // Seconds into the stream; 0 when not playing.
    double playback_position() const;

    // Needs the tree and a stream. A position outside the stream is clamped to it.
    void play(double from = 0.0);
    void stop();
    // Starts every player in the same audio frame (the stems of one piece). Players that cannot play
    // are reported and left out.
    static void play_together(std::span<AudioStreamPlayer* const> players, double from = 0.0);

    Signal<> finished;

    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;
    void _exit_tree() override;

  private:
    friend class AudioServer;

    // play() in two halves, so that a batch starts in one backend call.
    bool prepare_start(double from, VoiceStart& start);
    void started(VoiceId voice);
    bool runs_now() const { return !stream_paused_ && can_process(); }
    float gain() const;
    // Called by the audio server.
    void apply_gain();
    void follow_pause();
    void check_finished();
    void lose_voice();

    Ref<AudioStream> stream_;
    std::string key_;  // the key last asked for, kept when it found no sound
    std::string bus_ = "Master";
    double volume_db_ = 0.0;
    VoiceId voice_;
    bool stream_paused_ = false;
    bool voice_paused_ = false;  // what the backend was last told
};

}  // namespace lk

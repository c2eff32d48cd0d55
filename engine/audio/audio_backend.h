#pragma once
// AudioBackend: what the audio server asks of a sound output. The server owns exactly one: the SDL2_mixer
// device, or the recording null backend when there is no device (headless runs, tests).
//
// A backend holds decoded sounds (by SoundId) and voices: one playback of a sound each, addressed by a
// generation-checked VoiceId, so calls with the id of a voice that is over do nothing. Everything here is
// called from the game thread.
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/result.h"

namespace lk {

struct SoundId {
    int value = -1;

    bool valid() const { return value >= 0; }
    bool operator==(const SoundId&) const = default;
};

struct LoadedSound {
    SoundId id;
    double length = 0.0;  // seconds
};

struct VoiceId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no voice

    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

struct VoiceStart {
    SoundId sound;
    double from = 0.0;  // seconds into the sound
    float gain = 1.0f;  // linear factor
    bool loop = false;
    bool paused = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Decodes a file. The error names the file and the cause.
    virtual Result<LoadedSound> load_sound(const std::filesystem::path& path) = 0;
    // Only once no voice plays the sound.
    virtual void free_sound(SoundId sound) = 0;

    // Starts every voice in the same audio frame, so stems of one piece stay aligned to the sample.
    // out gets one id per start, in order.
    virtual void start(std::span<const VoiceStart> starts, std::span<VoiceId> out) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void set_paused(VoiceId voice, bool paused) = 0;
    virtual void set_gain(VoiceId voice, float gain) = 0;
    // Seconds into the sound; 0 once the voice is over.
    virtual double position(VoiceId voice) const = 0;
    // Started and neither stopped nor past its end. A paused voice still plays.
    virtual bool is_playing(VoiceId voice) const = 0;

    // The game's real clock moved on by this much. A device plays on its own clock and ignores it.
    virtual void advance(double /*real_seconds*/) {}
};

}  // namespace lk

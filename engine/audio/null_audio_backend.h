#pragma once
// NullAudioBackend: plays nothing and records everything, for headless runs and tests.
//
// Voices advance only through advance() (the audio server passes each frame's real delta), so a test
// decides exactly how much playback time passes. Lengths come from WAV headers, the format the
// synthesiser writes; a file in another format is accepted if it can be read and counts as 0 s long,
// so its voice is over at the next advance.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace lk {

class NullAudioBackend final : public AudioBackend {
  public:
    struct StartRecord {
        std::filesystem::path path;
        double from = 0.0;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
        int batch = 0;  // starts of one start() call share a batch number
    };
    struct VoiceState {
        VoiceId id;
        std::filesystem::path path;
        double position = 0.0;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    Result<LoadedSound> load_sound(const std::filesystem::path& path) override;
    void free_sound(SoundId sound) override;
    void start(std::span<const VoiceStart> starts, std::span<VoiceId> out) override;
    void stop(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain) override;
    double position(VoiceId voice) const override;
    bool is_playing(VoiceId voice) const override;
    void advance(double real_seconds) override;

    // Every start so far, in order.
    const std::vector<StartRecord>& starts() const { return starts_; }
    // The voices that play now (paused ones included), in slot order.
    std::vector<VoiceState> voices() const;
    int loaded_sound_count() const;

  private:
    struct Sound {
        std::filesystem::path path;
        double length = 0.0;
        bool loaded = false;
    };
    struct Voice {
        uint32_t generation = 0;
        bool active = false;
        SoundId sound;
        double position = 0.0;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    const Sound* sound(SoundId id) const;

    std::vector<Sound> sounds_;
    std::vector<Voice> voices_;
    std::vector<StartRecord> starts_;
    uint32_t next_generation_ = 1;
    int next_batch_ = 0;
};

}  // namespace lk

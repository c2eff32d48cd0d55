#pragma once
// SdlMixerBackend: sound through SDL2_mixer, reached through the MixerLibrary loaded at the first open.
//
// SDL2_mixer opens the device and decodes files (Mix_LoadWAV_RW: WAV, OGG, MP3, FLAC) into the device's
// format. The voices are mixed here, in the mixer's music hook, under one lock that the game thread also
// takes for every change: so a batch of voices (a music track and its drum stem) starts in the same audio
// frame and stays aligned to the sample, and a paused voice keeps its exact position. Voices are summed
// in float and clipped once per sample.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_library.h"

namespace lk {

class SdlMixerBackend final : public AudioBackend {
  public:
    // Loads the mixer and opens the default sound device. The error names the missing library or
    // function, or gives SDL's reason.
    static Result<std::unique_ptr<SdlMixerBackend>> open();
    ~SdlMixerBackend() override;

    Result<LoadedSound> load_sound(const std::filesystem::path& path) override;
    void free_sound(SoundId sound) override;
    void start(std::span<const VoiceStart> starts, std::span<VoiceId> out) override;
    void stop(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain) override;
    double position(VoiceId voice) const override;
    bool is_playing(VoiceId voice) const override;

    int sample_rate() const { return rate_; }
    int channels() const { return channels_; }
    // The mixer's version, the driver and the device's format, for the log.
    std::string description() const;

  private:
    struct Voice {
        const Mix_Chunk* chunk = nullptr;
        uint32_t frames = 0;  // of the chunk
        uint32_t position = 0;
        uint32_t generation = 0;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
        bool active = false;
    };

    SdlMixerBackend(const MixerLibrary::Functions& mix, int rate, int channels);
    static void mix_hook(void* self, Uint8* stream, int len);
    void mix(int16_t* out, int frames);
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;

    const MixerLibrary::Functions& mix_;  // of the process's mixer, which outlives every backend
    mutable std::mutex mutex_;            // guards everything below against the audio thread
    std::vector<Mix_Chunk*> sounds_;      // null where freed
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    uint32_t next_generation_ = 1;
    int rate_;
    int channels_;
};

}  // namespace lk

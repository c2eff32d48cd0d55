/*
 * Mixes all voices in software inside SDL_mixer's music hook. open() brings up SDL audio, the
 * decoders and the device in that order, then hands the hook a pointer to the backend; the
 * destructor takes it all down again. load_sound() stores chunks already converted to the device's
 * format, start() points voices at them, and mix() reads them on the audio thread. The game-side
 * calls and mix() share the sound and voice tables under one mutex, so a change falls between two
 * buffers and never inside one.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/io/file_ops.h"

namespace lk {

namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr size_t kInitialVoices = 64;

}  // namespace

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::open() {
    const Result<MixerLibrary>& library = MixerLibrary::system();
    if (!library)
        return Error{library.error()};
    const MixerLibrary::Functions& mix = library->fn();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return Error{std::string("cannot start SDL audio: ") + SDL_GetError()};
    // The decoders are optional: WAV always works, and a missing one shows when a file of its kind loads.
    mix.init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (mix.open_audio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) < 0) {
        // The text is copied before the clean-up, since those calls may replace SDL's current
        // error.
        std::string reason = Mix_GetError();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"cannot open the sound device: " + reason};
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than requested, so the actual values
    // are read back and used for all later frame arithmetic. The sample format is the one thing
    // that must match, because mix() works on int16_t.
    mix.query_spec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) {
        mix.close_audio();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"the sound device refused 16-bit samples"};
    }
    mix.allocate_channels(0);  // every voice is mixed by the hook
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(mix, rate, channels));
    // Hooked up last: the audio thread may call in as soon as this is set, so the object must be
    // complete. SDL_mixer keeps the raw pointer, which stays good because the backend lives on the
    // heap and unhooks itself when destroyed.
    mix.hook_music(&SdlMixerBackend::mix_hook, backend.get());
    return backend;
}

SdlMixerBackend::SdlMixerBackend(const MixerLibrary::Functions& mix, int rate, int channels)
    : mix_(mix), rate_(rate), channels_(channels) {
    voices_.resize(kInitialVoices);
    // Room for four times the requested buffer, so the audio thread seldom has to allocate: 1024
    // frames in stereo give 8192 floats, enough for 4096 frames.
    scratch_.resize(size_t(kBufferFrames) * size_t(channels) * 4);
}

SdlMixerBackend::~SdlMixerBackend() {
    // The hook goes first, so that no mix() runs on this object while its chunks are freed. The
    // rest undoes open() in reverse, with the chunks released while the mixer library is still
    // initialised.
    mix_.hook_music(nullptr, nullptr);
    mix_.close_audio();
    for (Mix_Chunk* chunk : sounds_) {
        if (chunk)
            mix_.free_chunk(chunk);
    }
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerBackend::description() const {
    const SDL_version* version = mix_.linked_version();
    const char* driver = SDL_GetCurrentAudioDriver();
    return "SDL_mixer " + std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
           std::to_string(version->patch) + ", driver " + (driver ? driver : "unknown") + ", " +
           std::to_string(rate_) + " Hz, " + std::to_string(channels_) + " channels";
}

// Ownership of the file moves along a chain: the descriptor passes to the FILE, the FILE to the
// SDL_RWops, and that to the loader, which closes it whether or not decoding succeeds. Each
// failure branch therefore closes only what has not been handed on yet.
Result<LoadedSound> SdlMixerBackend::load_sound(const std::filesystem::path& path) {
    Result<int> opened = open_regular_file(path);
    if (!opened)
        return Error{opened.error()};
    FILE* file = ::fdopen(*opened, "rb");
    if (!file) {
        ::close(*opened);
        return Error{path.string() + ": " + std::strerror(errno)};
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (!rw) {
        std::fclose(file);
        return Error{path.string() + ": " + SDL_GetError()};
    }
    Mix_Chunk* chunk = mix_.load_wav_rw(rw, 1);
    if (!chunk)
        return Error{path.string() + ": " + Mix_GetError()};
    // alen counts bytes. In stereo a frame takes 4 of them, so 176400 bytes are 44100 frames, or 1
    // s at 44100 Hz.
    const uint32_t frames = chunk->alen / uint32_t(sizeof(int16_t) * size_t(channels_));
    // Taken only after decoding, so a long file does not hold up the audio thread.
    std::lock_guard lock(mutex_);
    auto slot = std::find(sounds_.begin(), sounds_.end(), nullptr);
    if (slot == sounds_.end())
        slot = sounds_.insert(sounds_.end(), nullptr);
    *slot = chunk;
    return LoadedSound{SoundId{int(slot - sounds_.begin())}, double(frames) / rate_};
}

void SdlMixerBackend::free_sound(SoundId sound) {
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!sound.valid() || size_t(sound.value) >= sounds_.size())
            return;
        // The slot is emptied, not erased, so the ids of the other sounds stay valid and
        // load_sound() can fill the gap.
        chunk = std::exchange(sounds_[size_t(sound.value)], nullptr);
        // Callers free a sound only once no voice plays it; a stray voice is cut rather than left reading
        // freed memory.
        for (Voice& v : voices_) {
            if (v.active && v.chunk == chunk)
                v.active = false;
        }
    }
    // Freed outside the lock: Mix_FreeChunk takes the mixer's own audio lock, which the audio
    // thread holds while it waits for mutex_ in mix(), so holding both here could deadlock. No
    // voice refers to the chunk by now.
    if (chunk)
        mix_.free_chunk(chunk);
}

void SdlMixerBackend::start(std::span<const VoiceStart> starts, std::span<VoiceId> out) {
    // Held over the whole batch, so mix() sees either none of these voices or all of them, and
    // they begin on the same frame.
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < starts.size() && i < out.size(); ++i) {
        const VoiceStart& s = starts[i];
        out[i] = {};
        if (!s.sound.valid() || size_t(s.sound.value) >= sounds_.size() || !sounds_[size_t(s.sound.value)])
            continue;
        const Mix_Chunk* chunk = sounds_[size_t(s.sound.value)];
        auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
        if (slot == voices_.end())
            slot = voices_.insert(voices_.end(), Voice{});
        Voice& v = *slot;
        v.chunk = chunk;
        v.frames = chunk->alen / uint32_t(sizeof(int16_t) * size_t(channels_));
        // Infinity and NaN start at the beginning, as a negative offset does.
        const double from = std::isfinite(s.from) ? std::max(0.0, s.from) : 0.0;
        // Capped while still a double, since a huge offset would not fit in uint32_t. At 44100 Hz,
        // 0.5 s becomes frame 22050; an offset past the end becomes v.frames, where mix() ends the
        // voice or wraps it to the start if it loops.
        v.position = uint32_t(std::min<double>(std::round(from * rate_), v.frames));
        v.generation = next_generation_++;
        v.gain = s.gain;
        v.loop = s.loop;
        v.paused = s.paused;
        v.active = true;
        out[i] = VoiceId{uint32_t(slot - voices_.begin()), v.generation};
    }
}

// Callers must hold mutex_ and must not keep the pointer after releasing it, as start() may grow
// voices_ and move the entries. A generation mismatch means the slot has since gone to another
// voice.
SdlMixerBackend::Voice* SdlMixerBackend::find(VoiceId id) {
    if (id.slot >= voices_.size())
        return nullptr;
    Voice& v = voices_[id.slot];
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const SdlMixerBackend::Voice* SdlMixerBackend::find(VoiceId id) const {
    return const_cast<SdlMixerBackend*>(this)->find(id);
}

void SdlMixerBackend::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id))
        v->active = false;
}

void SdlMixerBackend::set_paused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id))
        v->paused = paused;
}

void SdlMixerBackend::set_gain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id))
        v->gain = gain;
}

double SdlMixerBackend::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    return v ? double(v->position) / rate_ : 0.0;
}

bool SdlMixerBackend::is_playing(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

void SdlMixerBackend::mix_hook(void* self, Uint8* stream, int len) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    // len is in bytes over all channels: 4096 bytes in stereo are 1024 frames.
    const int frames = len / int(sizeof(int16_t) * size_t(backend->channels_));
    backend->mix(reinterpret_cast<int16_t*>(stream), frames);
}

void SdlMixerBackend::mix(int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    const size_t samples = size_t(frames) * size_t(channels_);
    if (scratch_.size() < samples)
        scratch_.resize(samples);  // only when the device asks for more than it said it would
    std::fill_n(scratch_.begin(), samples, 0.0f);
    for (Voice& v : voices_) {
        if (!v.active || v.paused)
            continue;
        const auto* src = reinterpret_cast<const int16_t*>(v.chunk->abuf);
        size_t written = 0;
        // Each round copies up to the end of the buffer or of the sound, whichever comes first. A
        // 300-frame loop at position 200 fills 512 frames in runs of 100, 300 and 112, and stops
        // at position 112.
        while (written < size_t(frames)) {
            if (v.position >= v.frames) {
                // The test for zero frames matters for loops: an empty one would add nothing each
                // round and never leave this loop.
                if (!v.loop || v.frames == 0) {
                    v.active = false;
                    break;
                }
                v.position = 0;
            }
            const size_t run = std::min(size_t(frames) - written, size_t(v.frames - v.position));
            const int16_t* in = src + size_t(v.position) * size_t(channels_);
            float* acc = scratch_.data() + written * size_t(channels_);
            for (size_t i = 0; i < run * size_t(channels_); ++i)
                acc[i] += float(in[i]) * v.gain;
            written += run;
            v.position += uint32_t(run);
        }
        // A sound that ends exactly with the buffer is finished here, so is_playing() does not
        // report it for one more buffer. A loop in the same spot stays at its end and wraps on the
        // next call.
        if (v.active && !v.loop && v.position >= v.frames)
            v.active = false;
    }
    // Added to what the stream already holds, and clipped only now, so loud voices can cancel out
    // first: 30000 + 20000 - 25000 gives 25000, while 30000 + 20000 alone is cut to 32767.
    for (size_t i = 0; i < samples; ++i)
        out[i] = int16_t(std::clamp(float(out[i]) + scratch_[i], -32768.0f, 32767.0f));
}

}  // namespace lk

/*
 * Simulates playback on a clock that moves only when advance() is called. Sounds and voices sit in
 * two slot tables whose ended entries stay in place for reuse, so an index keeps its meaning while
 * others come and go. start() fills voice slots and logs each start it accepts, and advance()
 * moves the voices along and ends them. The calls that take a voice handle go through find(),
 * which turns away handles of voices that have ended.
 */
#include "engine/audio/null_audio_backend.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_info.h"
#include "engine/io/file_ops.h"

namespace lk {

Result<LoadedSound> NullAudioBackend::load_sound(const std::filesystem::path& path) {
    double length = 0.0;
    std::string ext = path.extension().string();
    // Lowered so that "KICK.WAV" is measured just as "kick.wav" is; the extension alone picks the
    // branch.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") {
        auto info = read_wav_info(path);
        if (!info)
            return Error{info.error()};
        length = info->seconds();
    } else if (Result<int> opened = open_regular_file(path); opened) {
        ::close(*opened);
    } else {
        return Error{opened.error()};
    }
    // A freed slot is taken before the table grows: with slots 0 to 2 and slot 1 freed, the next
    // sound gets id 1.
    auto slot = std::find_if(sounds_.begin(), sounds_.end(), [](const Sound& s) { return !s.loaded; });
    if (slot == sounds_.end())
        slot = sounds_.insert(sounds_.end(), Sound{});
    *slot = Sound{path, length, true};
    return LoadedSound{SoundId{int(slot - sounds_.begin())}, length};
}

void NullAudioBackend::free_sound(SoundId id) {
    if (!id.valid() || size_t(id.value) >= sounds_.size())
        return;
    sounds_[size_t(id.value)].loaded = false;
    // As a device would: a voice still on the sound is cut, not left on a slot that another sound may take.
    for (Voice& v : voices_) {
        if (v.active && v.sound == id)
            v.active = false;
    }
}

const NullAudioBackend::Sound* NullAudioBackend::sound(SoundId id) const {
    // A freed slot gives null just as an out-of-range id does, so start() skips both alike.
    if (!id.valid() || size_t(id.value) >= sounds_.size() || !sounds_[size_t(id.value)].loaded)
        return nullptr;
    return &sounds_[size_t(id.value)];
}

void NullAudioBackend::start(std::span<const VoiceStart> starts, std::span<VoiceId> out) {
    const int batch = next_batch_++;
    for (size_t i = 0; i < starts.size() && i < out.size(); ++i) {
        const VoiceStart& s = starts[i];
        // Cleared first, so a start that is skipped leaves a default handle and not whatever the
        // caller had there.
        out[i] = {};
        const Sound* snd = sound(s.sound);
        if (!snd)
            continue;
        auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
        if (slot == voices_.end())
            slot = voices_.insert(voices_.end(), Voice{});
        *slot = Voice{next_generation_++,
                      true,
                      s.sound,
                      std::clamp(s.from, 0.0, snd->length),
                      s.gain,
                      s.loop,
                      s.paused};
        out[i] = VoiceId{uint32_t(slot - voices_.begin()), slot->generation};
        // The log keeps the offset as asked for, while the voice holds the clamped one: 9.0 in a 2
        // s sound is logged as 9.0 but starts at 2.0.
        starts_.push_back({snd->path, s.from, s.gain, s.loop, s.paused, batch});
    }
}

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
    if (id.slot >= voices_.size())
        return nullptr;
    Voice& v = voices_[id.slot];
    // The slot alone is not enough: once a slot is reused, an old handle still names it, but its
    // generation no longer matches.
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) const {
    return const_cast<NullAudioBackend*>(this)->find(id);
}

void NullAudioBackend::stop(VoiceId id) {
    if (Voice* v = find(id))
        v->active = false;
}

void NullAudioBackend::set_paused(VoiceId id, bool paused) {
    if (Voice* v = find(id))
        v->paused = paused;
}

void NullAudioBackend::set_gain(VoiceId id, float gain) {
    if (Voice* v = find(id))
        v->gain = gain;
}

double NullAudioBackend::position(VoiceId id) const {
    const Voice* v = find(id);
    return v ? v->position : 0.0;
}

bool NullAudioBackend::is_playing(VoiceId id) const {
    return find(id) != nullptr;
}

void NullAudioBackend::advance(double real_seconds) {
    // Phrased as a negation so that NaN is turned away along with zero and negative steps.
    if (!(real_seconds > 0.0))
        return;
    for (Voice& v : voices_) {
        if (!v.active || v.paused)
            continue;
        // The index needs no check, because free_sound() ends every voice on a sound before its
        // slot can be reused.
        const double length = sounds_[size_t(v.sound.value)].length;
        v.position += real_seconds;
        if (v.position < length)
            continue;
        if (v.loop && length > 0.0) {
            // The overshoot is kept, however many rounds it spans: a 2 s loop at 1.5 s advanced by
            // 3 s reaches 4.5 and goes on from 0.5.
            v.position = std::fmod(v.position, length);
        } else {
            v.active = false;
        }
    }
}

std::vector<NullAudioBackend::VoiceState> NullAudioBackend::voices() const {
    std::vector<VoiceState> out;
    for (size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (v.active)
            out.push_back({VoiceId{uint32_t(i), v.generation}, sounds_[size_t(v.sound.value)].path,
                           v.position, v.gain, v.loop, v.paused});
    }
    return out;
}

int NullAudioBackend::loaded_sound_count() const {
    return int(std::count_if(sounds_.begin(), sounds_.end(), [](const Sound& s) { return s.loaded; }));
}

}  // namespace lk

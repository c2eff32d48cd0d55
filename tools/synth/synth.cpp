/*
 * Renders each voice additively into a float buffer, then scales the finished buffer to its target
 * peak. A sound gets one buffer per take, built from layers copied and adjusted for that take.
 * Music lays its notes out in beats and its drum hits in steps over a buffer of fixed length,
 * wrapping tails past the end back to the start. Normalising comes last, because it measures the
 * peak of everything mixed so far.
 */
#include "tools/synth/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/drum_kit.h"
#include "tools/synth/voice_renderer.h"

namespace lk::synth {

namespace {

// Measures the absolute peak first, then applies one factor to all samples. With peak_db -6 the
// target is about 0.501, so a measured peak of 2.0 gives a scale of about 0.25. A peak under 1e-6
// is an error, which also keeps the division away from zero.
Status normalize(std::vector<float>& samples, double peak_db, std::string_view name) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak < 1e-6f)
        return Error{std::string(name) + ": the recipe renders silence"};
    const float scale = float(std::pow(10.0, peak_db / 20.0)) / peak;
    for (float& s : samples)
        s *= scale;
    return {};
}

int64_t frame_at(double seconds) {
    return int64_t(std::llround(seconds * kSampleRate));
}

// Without a sweep time the glide spans the whole hold. With sweep 0.1 and length 0.5, the pitch
// arrives after 0.1 s and stays there.
Glide layer_glide(const Layer& l) {
    return {l.freq, l.freq_end, l.sweep > 0.0 ? l.sweep : l.length, l.curve};
}

Glide band_glide(const Layer& l) {
    return {l.voice.bandpass, l.bandpass_end, l.sweep > 0.0 ? l.sweep : l.length, l.curve};
}

// A start of zero makes render_voice fall back to the voice's own fixed bandpass.
constexpr Glide kNoGlide{0.0, 0.0, 0.0, SweepCurve::Exponential};

// A layer as one take plays it.
Layer take_layer(Layer l, const Take& take) {
    // Both ends are scaled alike, which keeps the sweep's interval; an end of 0, meaning no sweep,
    // stays 0.
    l.freq *= take.pitch;
    l.freq_end *= take.pitch;
    l.voice.bandpass *= take.pitch;
    l.bandpass_end *= take.pitch;
    l.start *= take.stretch;
    l.length *= take.stretch;
    l.sweep *= take.stretch;
    l.voice.envelope.attack *= take.stretch;
    l.voice.envelope.decay *= take.stretch;
    l.voice.envelope.release *= take.stretch;
    // A rate is divided where times are multiplied, so the number of tremolo cycles is kept: 8 Hz
    // at stretch 2 becomes 4 Hz over twice the time.
    l.voice.tremolo_rate /= take.stretch;
    return l;
}

std::vector<float> render_sound(const SoundRecipe& r, size_t take_index) {
    const Take& take = r.takes[take_index];
    std::vector<Layer> layers;
    for (const Layer& l : r.layers)
        layers.push_back(take_layer(l, take));
    // A loop keeps its length whatever the take's stretch. Otherwise the buffer reaches to the end
    // of the last release tail.
    double seconds = r.loop_seconds;
    if (seconds <= 0.0) {
        for (const Layer& l : layers)
            seconds = std::max(seconds, l.start + voice_seconds(l.voice, l.length));
    }
    std::vector<float> mix(size_t(std::ceil(seconds * kSampleRate)), 0.0f);
    const uint32_t seed = r.seed + uint32_t(take_index);
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        render_voice(l.voice, layer_glide(l), band_glide(l),
                     {frame_at(l.start), l.length, 1.0, voice_seed(seed, uint32_t(i)), r.loop_seconds > 0.0},
                     mix);
    }
    return mix;
}

// "chomp", "chomp2", "chomp3".
std::string take_name(std::string_view sound_name, size_t take_index) {
    std::string name(sound_name);
    if (take_index > 0)
        name += std::to_string(take_index + 1);
    return name;
}

std::vector<float> render_melody(const MusicRecipe& m, size_t frames) {
    std::vector<float> mix(frames, 0.0f);
    const double beat = m.beat_seconds();
    uint32_t index = 0;
    for (const Part& part : m.parts) {
        const Voice& voice = m.instruments[size_t(part.instrument)].voice;
        const double part_start = part.start_bar * m.beats_per_bar * beat;
        for (const Note& note : part.notes) {
            // Legato shortens or lengthens the hold but never moves the next note: 2 beats of 0.5
            // s at legato 0.9 hold for 0.9 s.
            const Placement at{frame_at(part_start + note.start_beat * beat), note.beats * beat * part.legato,
                               part.gain, 0, true};
            for (double freq : note.freqs) {
                Placement voice_at = at;
                // The index runs on across chords and parts, so inserting a note changes the seeds
                // of all later ones.
                voice_at.seed = voice_seed(m.seed, index++);
                render_voice(voice, {freq, 0.0, 0.0, SweepCurve::Exponential}, kNoGlide, voice_at, mix);
            }
        }
    }
    return mix;
}

// Adds the drum hits into mix, each at gain.
void render_drums(const MusicRecipe& m, double gain, std::vector<float>& mix) {
    // Seconds per step: 4 beats of 0.5 s in 16 steps give 0.125 s.
    const double step = m.beats_per_bar * m.beat_seconds() / m.steps_per_bar;
    uint32_t index = 0;
    for (const DrumHit& hit : m.hits) {
        const int64_t start = frame_at(hit.step * step);
        for (const Layer& l : drum_layers(hit.drum)) {
            // The seed follows the hit, so every hit of a drum rattles a little differently.
            render_voice(
                l.voice, layer_glide(l), band_glide(l),
                {start + frame_at(l.start), l.length, hit.velocity * gain, voice_seed(m.seed, index++), true},
                mix);
        }
    }
}

}  // namespace

Result<std::vector<RenderedFile>> render_recipe(const Recipe& recipe, std::string_view sound_name) {
    std::vector<RenderedFile> files;
    if (const auto* sound = std::get_if<SoundRecipe>(&recipe)) {
        for (size_t take = 0; take < sound->takes.size(); ++take) {
            files.push_back({take_name(sound_name, take), render_sound(*sound, take)});
            if (Status s = normalize(files.back().samples, sound->peak_db, files.back().name); !s)
                return Error{s.error()};
        }
        return files;
    }
    const auto& music = std::get<MusicRecipe>(recipe);
    const size_t frames = size_t(frame_at(music.length_seconds()));
    files.push_back({music.melody_stem, render_melody(music, frames)});
    // Drums sharing the melody's buffer must go in before it is normalised below, so that
    // drum_gain sets their balance against the melody. A separate stem uses gain 1.0, since its
    // own normalising would cancel any constant gain.
    if (music.drum_stem.empty()) {
        render_drums(music, music.drum_gain, files[0].samples);
    } else {
        files.push_back({music.drum_stem, std::vector<float>(frames, 0.0f)});
        render_drums(music, 1.0, files[1].samples);
        if (Status s = normalize(files[1].samples, music.drum_peak_db, music.drum_stem); !s)
            return Error{s.error()};
    }
    if (Status s = normalize(files[0].samples, music.melody_peak_db, music.melody_stem); !s)
        return Error{s.error()};
    return files;
}

}  // namespace lk::synth

/*
 * Plays a stream through at most one backend voice; a set voice_ goes with an entry in the
 * server's active list. Starting has two halves around the backend call: prepare_start() checks,
 * stops and fills the request, then started() records the voice and registers the player. A living
 * player's voice ends through stop(), through check_finished(), which alone emits finished, or
 * through lose_voice() when the backend is replaced.
 */
#include "engine/audio/audio_stream_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_db.h"
#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/time/scene_tree.h"

namespace lk {

AudioStreamPlayer::~AudioStreamPlayer() {
    if (voice_) {
        // At exit the server may be gone before the player; the voice then went with its backend.
        if (AudioServer* server = AudioServer::if_alive()) {
            server->backend().stop(voice_);
            server->remove_active(this);
        }
    }
}

void AudioStreamPlayer::set_stream(Ref<AudioStream> stream) {
    stop();
    stream_ = std::move(stream);
    key_ = stream_ ? stream_->key() : std::string();
}

void AudioStreamPlayer::set_stream_key(std::string_view key) {
    if (key.empty()) {
        set_stream({});
        return;
    }
    set_stream(AudioServer::singleton().load_stream(key));
    // set_stream() emptied the key if nothing was found. Keeping the requested one lets
    // prepare_start() tell a sound already reported as missing from a stream that was never set.
    key_ = std::string(key);
}

void AudioStreamPlayer::set_volume_db(double db) {
    LK_FAIL_COND(std::isnan(db) || db == INFINITY,
                 "a player's volume must be a number of decibels below +inf");
    volume_db_ = db;
    apply_gain();
}

void AudioStreamPlayer::set_bus(std::string bus) {
    if (AudioServer::singleton().bus_index(bus) < 0)
        print_warning("player '" + name() + "': no bus '" + bus + "'; it plays on Master until there is one");
    bus_ = std::move(bus);
    apply_gain();
}

float AudioStreamPlayer::gain() const {
    AudioServer& server = AudioServer::singleton();
    // Looked up by name at each calculation, so a bus added later counts from the next one on.
    // With -20 dB here and a bus gain of 0.5 the result is 0.1 · 0.5 = 0.05.
    const int bus = server.bus_index(bus_);
    return float(db_to_linear(volume_db_) * server.bus_gain(bus < 0 ? AudioServer::kMasterBus : bus));
}

void AudioStreamPlayer::apply_gain() {
    if (voice_)
        AudioServer::singleton().backend().set_gain(voice_, gain());
}

void AudioStreamPlayer::set_stream_paused(bool paused) {
    stream_paused_ = paused;
    follow_pause();
}

double AudioStreamPlayer::playback_position() const {
    return voice_ ? AudioServer::singleton().backend().position(voice_) : 0.0;
}

bool AudioStreamPlayer::prepare_start(double from, VoiceStart& start) {
    LK_FAIL_COND_V(!is_inside_tree(), false, "player '" + name() + "' must be inside the tree to play");
    if (!stream_) {
        // A key that found no sound was reported when it was set.
        LK_FAIL_COND_V(key_.empty(), false, "player '" + name() + "' has no stream to play");
        return false;
    }
    LK_FAIL_COND_V(std::isnan(from), false, "player '" + name() + "': play from NaN seconds");
    // Comes after the checks, so a play() refused by them leaves the current playback running.
    stop();
    AudioServer& server = AudioServer::singleton();
    start.sound = server.sound_for(*stream_);
    if (!start.sound.valid())
        return false;
    // Cleared before runs_now() is asked below, or a player paused earlier would start paused.
    stream_paused_ = false;
    // sound_for() has just brought the length up to date. In a 3.5 s stream, -1 becomes 0 and 9
    // becomes 3.5; NaN would pass through clamp, hence the check above.
    start.from = std::clamp(from, 0.0, stream_->length());
    start.gain = gain();
    start.loop = stream_->loop();
    start.paused = !runs_now();
    return true;
}

void AudioStreamPlayer::started(VoiceId voice) {
    if (!voice)
        return;
    voice_ = voice;
    // Matches start.paused, so follow_pause() sends the backend only changes.
    voice_paused_ = !runs_now();
    AudioServer& server = AudioServer::singleton();
    server.add_active(this);
    server.attach_if_needed(*tree());
}

void AudioStreamPlayer::play(double from) {
    VoiceStart start;
    if (!prepare_start(from, start))
        return;
    VoiceId voice;
    AudioServer::singleton().backend().start({&start, 1}, {&voice, 1});
    started(voice);
}

void AudioStreamPlayer::play_together(std::span<AudioStreamPlayer* const> players, double from) {
    std::vector<VoiceStart> starts;
    std::vector<AudioStreamPlayer*> ready;
    for (AudioStreamPlayer* p : players) {
        VoiceStart s;
        // The duplicate test must precede prepare_start(), which has side effects. starts and
        // ready grow together, so voices[i] belongs to ready[i].
        if (p && std::find(ready.begin(), ready.end(), p) == ready.end() && p->prepare_start(from, s)) {
            starts.push_back(s);
            ready.push_back(p);
        }
    }
    std::vector<VoiceId> voices(starts.size());
    AudioServer::singleton().backend().start(starts, voices);
    for (size_t i = 0; i < ready.size(); ++i)
        ready[i]->started(voices[i]);
}

void AudioStreamPlayer::stop() {
    if (!voice_)
        return;
    AudioServer& server = AudioServer::singleton();
    server.backend().stop(voice_);
    server.remove_active(this);
    voice_ = {};
}

void AudioStreamPlayer::follow_pause() {
    if (!voice_)
        return;
    const bool pause = !runs_now();
    if (pause == voice_paused_)
        return;
    AudioServer::singleton().backend().set_paused(voice_, pause);
    voice_paused_ = pause;
}

// The voice is cleared before the signal, so a handler can call play() and keep its new voice.
// Emitting comes last because a handler may also free this player.
void AudioStreamPlayer::check_finished() {
    if (!voice_ || AudioServer::singleton().backend().is_playing(voice_))
        return;
    AudioServer::singleton().remove_active(this);
    voice_ = {};
    finished.emit();
}

// Sends nothing to the backend, which set_backend() is about to destroy.
void AudioStreamPlayer::lose_voice() {
    AudioServer::singleton().remove_active(this);
    voice_ = {};
}

void AudioStreamPlayer::_exit_tree() {
    stop();
}

// True means a known name and a fitting type, even if the setter refuses the value, such as a NaN
// volume.
bool AudioStreamPlayer::set_property(std::string_view name, const Variant& value) {
    if (name == "volume_db" && value.is_number()) {
        set_volume_db(value.to_real());
        return true;
    }
    if (name == "bus") {
        if (const std::string* s = value.get_string()) {
            set_bus(*s);
            return true;
        }
        return false;
    }
    if (name == "stream_paused") {
        if (const bool* b = value.get_bool()) {
            set_stream_paused(*b);
            return true;
        }
        return false;
    }
    return Node::set_property(name, value);
}

Variant AudioStreamPlayer::get_property(std::string_view name) const {
    if (name == "volume_db")
        return Variant(volume_db_);
    if (name == "bus")
        return Variant(bus_);
    if (name == "stream_paused")
        return Variant(stream_paused_);
    return Node::get_property(name);
}

}  // namespace lk

/*
 * Keeps the sound output, the buses and the stream cache, and ties the players to them. A stream
 * carries the serial of the backend that decoded it; a swap raises the server's serial, so older
 * sound ids stop matching and are decoded again on the next play. Players stand in active_ while
 * they hold a voice, and that list drives gain changes, the frame pass and the loss of voices on a
 * swap.
 */
#include "engine/audio/audio_server.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_db.h"
#include "engine/audio/audio_key.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

AudioServer* g_alive = nullptr;

// Within AudioServer the name resource_roots means the member that returns roots_; this function
// outside the class reaches the free one.
std::vector<std::filesystem::path> default_roots() {
    return resource_roots();
}

}  // namespace

AudioServer& AudioServer::singleton() {
    static AudioServer server;
    return server;
}

// Also null before the first singleton() call, as asking does not create the server.
AudioServer* AudioServer::if_alive() {
    return g_alive;
}

AudioServer::AudioServer() : backend_(std::make_unique<NullAudioBackend>()), roots_(default_roots()) {
    reset_buses();
    g_alive = this;
}

AudioServer::~AudioServer() {
    g_alive = nullptr;
}

bool AudioServer::open_device() {
    if (has_device_)
        return true;
    auto device = SdlMixerBackend::open();
    if (!device) {
        if (!device_warned_)
            print_warning(device.error() + "; playing without sound");
        device_warned_ = true;
        return false;
    }
    print_line("info: sound device open: " + (*device)->description());
    set_backend(std::move(*device));
    // Set after set_backend(), which clears the flag.
    has_device_ = true;
    return true;
}

void AudioServer::close_device() {
    if (has_device_)
        use_null_backend();
}

NullAudioBackend& AudioServer::use_null_backend() {
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& ref = *backend;
    set_backend(std::move(backend));
    return ref;
}

// Players give up their voices before the old backend is destroyed, because a voice id belongs to
// the backend that started it.
void AudioServer::set_backend(std::unique_ptr<AudioBackend> backend) {
    LK_FAIL_COND(!backend, "the audio server needs a backend");
    // Copy: a player leaving the list must not disturb the walk.
    const std::vector<AudioStreamPlayer*> playing = active_;
    for (AudioStreamPlayer* p : playing)
        p->lose_voice();
    // Sounds of the old backend die with it; streams reload from their files on their next play.
    for (auto& [key, stream] : streams_) {
        if (AudioStream* s = stream.get())
            s->serial_ = 0;
    }
    backend_ = std::move(backend);
    // The loop above misses streams dropped from the cache by set_resource_roots(); the new serial
    // makes their ids stale too. Serials start at 1, so 0 matches no backend.
    ++backend_serial_;
    has_device_ = false;
}

int AudioServer::bus_index(std::string_view name) const {
    for (size_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name)
            return int(i);
    }
    return -1;
}

const std::string& AudioServer::bus_name(int index) const {
    static const std::string none;
    LK_FAIL_COND_V(index < 0 || index >= bus_count(), none, "no bus with index " + std::to_string(index));
    return buses_[size_t(index)].name;
}

int AudioServer::add_bus(std::string name, std::string send) {
    LK_FAIL_COND_V(name.empty(), -1, "a bus needs a name");
    LK_FAIL_COND_V(bus_index(name) >= 0, -1, "there is a bus '" + name + "' already");
    // This refuses an empty send as well, since no bus has an empty name; Master stays the one end
    // of every chain.
    LK_FAIL_COND_V(bus_index(send) < 0, -1, "bus '" + name + "' sends to '" + send + "', which is no bus");
    buses_.push_back({std::move(name), std::move(send), 0.0, false});
    return bus_count() - 1;
}

double AudioServer::bus_volume_db(int index) const {
    LK_FAIL_COND_V(index < 0 || index >= bus_count(), 0.0, "no bus with index " + std::to_string(index));
    return buses_[size_t(index)].volume_db;
}

void AudioServer::set_bus_volume_db(int index, double db) {
    LK_FAIL_COND(index < 0 || index >= bus_count(), "no bus with index " + std::to_string(index));
    LK_FAIL_COND(std::isnan(db) || db == INFINITY, "a bus volume must be a number of decibels below +inf");
    buses_[size_t(index)].volume_db = db;
    refresh_gains();
}

double AudioServer::bus_volume_linear(int index) const {
    return db_to_linear(bus_volume_db(index));
}

void AudioServer::set_bus_volume_linear(int index, double linear) {
    // Written as a negated >= so that NaN, which fails every ordered comparison, is refused too.
    LK_FAIL_COND(!(linear >= 0.0) || std::isinf(linear), "a linear bus volume must be a finite factor >= 0");
    set_bus_volume_db(index, linear_to_db(linear));
}

bool AudioServer::is_bus_mute(int index) const {
    LK_FAIL_COND_V(index < 0 || index >= bus_count(), false, "no bus with index " + std::to_string(index));
    return buses_[size_t(index)].mute;
}

void AudioServer::set_bus_mute(int index, bool mute) {
    LK_FAIL_COND(index < 0 || index >= bus_count(), "no bus with index " + std::to_string(index));
    buses_[size_t(index)].mute = mute;
    refresh_gains();
}

// Multiplies the factors up the chain: SFX at -20 dB into Master at -20 dB gives 0.1 · 0.1 = 0.01.
// An index out of range skips the loop and gives 1.
double AudioServer::bus_gain(int index) const {
    double gain = 1.0;
    // Sends point only at buses added earlier, so the walk ends.
    while (index >= 0 && index < bus_count()) {
        const AudioBus& bus = buses_[size_t(index)];
        if (bus.mute)
            return 0.0;
        gain *= db_to_linear(bus.volume_db);
        index = bus.send.empty() ? -1 : bus_index(bus.send);
    }
    return gain;
}

// The order must match kMasterBus, kBgmBus and kSfxBus. Players on a bus that disappears here fall
// back to Master in gain().
void AudioServer::reset_buses() {
    buses_ = {{"Master", "", 0.0, false}, {"BGM", "Master", 0.0, false}, {"SFX", "Master", 0.0, false}};
    refresh_gains();
}

void AudioServer::refresh_gains() {
    for (AudioStreamPlayer* p : active_)
        p->apply_gain();
}

void AudioServer::set_resource_roots(std::vector<std::filesystem::path> roots) {
    roots_ = roots.empty() ? default_roots() : std::move(roots);
    // Keys may find other files now; streams already held stay as they are.
    streams_.clear();
    failed_keys_.clear();
}

// Caches by normalized key, not by file, so tap.ogg and tap.wav give two streams even if both find
// tap.wav. Decoding happens here rather than at the first play, so that a broken file is reported
// and remembered at load.
Ref<AudioStream> AudioServer::load_stream(std::string_view key) {
    auto normalized = normalize_audio_key(key);
    if (!normalized) {
        print_error(normalized.error());
        return {};
    }
    const std::string& k = *normalized;
    // An entry whose stream has been freed yields null here; the key is then loaded afresh and the
    // entry overwritten below.
    if (auto it = streams_.find(k); it != streams_.end()) {
        if (AudioStream* s = it->second.get())
            return Ref<AudioStream>(s);
    }
    if (failed_keys_.contains(k))
        return {};
    auto path = resolve_audio_key(k, roots_);
    if (!path) {
        print_error(path.error());
        failed_keys_.insert(k);
        return {};
    }
    Ref<AudioStream> stream = Ref<AudioStream>::make(k, *path);
    if (!sound_for(*stream).valid()) {
        failed_keys_.insert(k);
        return {};
    }
    streams_[k] = WeakRef<AudioStream>(stream.get());
    return stream;
}

// Cheap on repeated plays: it decodes only when the stream's serial is not the current one. The
// length is stored along with the id, so read it after this call. A failed load gives an invalid
// id.
SoundId AudioServer::sound_for(AudioStream& stream) {
    if (stream.serial_ == backend_serial_)
        return stream.sound_;
    auto loaded = backend_->load_sound(stream.path_);
    if (!loaded) {
        print_error("sound '" + stream.key_ + "': " + loaded.error());
        stream.serial_ = 0;
        return {};
    }
    stream.sound_ = loaded->id;
    stream.length_ = loaded->length;
    stream.serial_ = backend_serial_;
    return stream.sound_;
}

// An id from an earlier backend is skipped, as it does not name this sound in the current one.
void AudioServer::release_sound(AudioStream& stream) {
    if (stream.serial_ == backend_serial_)
        backend_->free_sound(stream.sound_);
    stream.serial_ = 0;
}

void AudioServer::add_active(AudioStreamPlayer* player) {
    if (std::find(active_.begin(), active_.end(), player) == active_.end())
        active_.push_back(player);
}

void AudioServer::remove_active(AudioStreamPlayer* player) {
    std::erase(active_, player);
}

void AudioServer::attach(SceneTree& tree) {
    // A new receiver drops the connection to the tree attached before, if that tree still lives.
    frame_receiver_ = std::make_unique<Object>();
    tree.frame_started.connect(frame_receiver_.get(), [this](double real_delta) { process(real_delta); });
    attached_root_ = WeakRef<Node>(tree.root());
}

void AudioServer::attach_if_needed(SceneTree& tree) {
    // The root's id tells a live tree from a new one made at the same address.
    if (attached_root_.get() != tree.root())
        attach(tree);
}

void AudioServer::process(double real_delta) {
    // A snapshot of weak refs, because check_finished() takes players out of active_ during the
    // pass. A player first started by a finished handler waits for the next frame.
    pass_.clear();
    for (AudioStreamPlayer* p : active_)
        pass_.emplace_back(p);
    // Pause first, so a voice paused before this frame does not run on through it.
    for (const auto& p : pass_) {
        if (AudioStreamPlayer* player = p.get())
            player->follow_pause();
    }
    backend_->advance(real_delta);
    // Finished handlers may play, stop or free other players; the weak refs skip freed ones.
    for (const auto& p : pass_) {
        if (AudioStreamPlayer* player = p.get())
            player->check_finished();
    }
}

}  // namespace lk

#pragma once
// AudioServer: the process-wide owner of the sound output, the buses and the decoded sounds.
//
// Buses: Master (0), BGM (1) and SFX (2) exist from the start, the two others sending to Master; more
// can be added by name. A bus's volume is in decibels; the linear accessors convert with 20 · log10, a
// factor of 0 being -inf dB (silent). A sound's gain is its player's volume times the volumes of its bus
// and of every bus that bus sends to; a muted bus on the way silences it.
//
// Output: the null backend until open_device() finds a sound device; without one it stays, after one
// warning. Headless runs never open a device.
//
// Streams: load_stream(key) resolves a sound key (engine/audio/audio_key.h) under the resource roots,
// decodes it once and shares it while anyone holds it. A key that finds no file, or a file that does not
// decode, is reported once and gives a null stream.
//
// Clock: the server runs at the start of every drawn frame of the tree its players play in (it attaches
// itself to SceneTree::frame_started when a player first plays there). It then lets players follow the
// tree's pause, advances the null backend by the frame's real delta and emits the players' `finished`.
// Sound plays in real time: neither the time scale nor the physics steps change it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace lk {

class AudioStreamPlayer;
class NullAudioBackend;
class SceneTree;

class AudioServer {
  public:
    static constexpr int kMasterBus = 0;
    static constexpr int kBgmBus = 1;
    static constexpr int kSfxBus = 2;

    static AudioServer& singleton();
    // Null once the server is gone at exit (streams released late skip it).
    static AudioServer* if_alive();
    ~AudioServer();
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    // Output
    // Loads SDL2_mixer and opens the sound device through it, saying so in an info line. Without the
    // mixer or a device, warns once and keeps the null backend. Returns whether a device is open.
    bool open_device();
    bool has_device() const { return has_device_; }
    // Back to the null backend, closing the device; before SDL_Quit at the end of the program.
    void close_device();
    // Replaces the output with a fresh null backend and returns it (tests read what played from it).
    NullAudioBackend& use_null_backend();
    // Replaces the output. Every playing player stops without `finished`; streams reload on their next
    // play.
    void set_backend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Buses. Calls with an index out of range report an error and change nothing.
    int bus_count() const { return int(buses_.size()); }
    // -1 when there is no such bus.
    int bus_index(std::string_view name) const;
    const std::string& bus_name(int index) const;
    // Adds a bus feeding an existing one; refuses a taken name or an unknown send. Returns its index or -1.
    int add_bus(std::string name, std::string send = "Master");
    double bus_volume_db(int index) const;
    // Refuses NaN and +inf.
    void set_bus_volume_db(int index, double db);
    double bus_volume_linear(int index) const;
    // Refuses negative, NaN and infinite factors.
    void set_bus_volume_linear(int index, double linear);
    bool is_bus_mute(int index) const;
    void set_bus_mute(int index, bool mute);
    // The linear factor a sound on the bus gets from the buses (see above).
    double bus_gain(int index) const;
    // Back to Master, BGM and SFX at 0 dB, unmuted.
    void reset_buses();

    // Streams
    // The folders keys are resolved in, first match wins. An empty list restores the defaults: the
    // build's generated res/, then the source tree's.
    void set_resource_roots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& resource_roots() const { return roots_; }
    Ref<AudioStream> load_stream(std::string_view key);

    // Runs once per drawn frame (see Clock above).
    void process(double real_delta);
    // Makes the tree's frames run process(); a tree attached before is let go.
    void attach(SceneTree& tree);

    // Used by AudioStreamPlayer and AudioStream.
    SoundId sound_for(AudioStream& stream);
    void release_sound(AudioStream& stream);
    void add_active(AudioStreamPlayer* player);
    void remove_active(AudioStreamPlayer* player);
    void attach_if_needed(SceneTree& tree);

  private:
    AudioServer();
    void refresh_gains();

    std::unique_ptr<AudioBackend> backend_;
    uint64_t backend_serial_ = 1;
    bool has_device_ = false;
    bool device_warned_ = false;
    std::vector<AudioBus> buses_;
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, WeakRef<AudioStream>> streams_;
    std::unordered_set<std::string> failed_keys_;  // reported once each
    std::vector<AudioStreamPlayer*> active_;
    std::vector<WeakRef<AudioStreamPlayer>> pass_;  // reused by process()
    std::unique_ptr<Object> frame_receiver_;        // its connection to the attached tree's frames
    WeakRef<Node> attached_root_;
};

}  // namespace lk

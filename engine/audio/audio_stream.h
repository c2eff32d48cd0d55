#pragma once
// AudioStream: one decoded sound, shared by the players that play it. Made by the audio server from a
// sound key; freed (with its decoded data) when the last Ref goes. Whether it loops is a property of the
// sound, as music loops and effects do not: set it once after loading.
#include <filesystem>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"

namespace lk {

class AudioStream : public RefCounted {
  public:
    AudioStream(std::string key, std::filesystem::path path) : key_(std::move(key)), path_(std::move(path)) {}
    ~AudioStream() override;

    // The key it was loaded by (without "res://") and the file found for it.
    const std::string& key() const { return key_; }
    const std::filesystem::path& path() const { return path_; }
    // Seconds, as the current backend decoded it.
    double length() const { return length_; }
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

  private:
    friend class AudioServer;

    std::string key_;
    std::filesystem::path path_;
    double length_ = 0.0;
    bool loop_ = false;
    SoundId sound_;        // in the backend of serial_
    uint64_t serial_ = 0;  // which backend holds sound_; 0 for none
};

}  // namespace lk

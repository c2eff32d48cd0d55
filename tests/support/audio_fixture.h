#pragma once
// A scene tree with the audio server on a fresh null backend, default buses and a temporary resource
// folder that tests fill with sound files.
#include <filesystem>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/null_audio_backend.h"
#include "support/tree_fixture.h"

namespace lk::test {

class AudioTest : public TreeTest {
  protected:
    AudioTest();
    ~AudioTest() override;

    // Writes a silent mono WAV of that length under the resource folder ("assets/audio/x.wav").
    void write_wav(const std::string& relative, double seconds);
    void write_file(const std::string& relative, const std::string& bytes);
    // A player under the root with the key's stream.
    AudioStreamPlayer* make_player(const std::string& key, const std::string& name = "Player");

    AudioServer& server = AudioServer::singleton();
    NullAudioBackend& null;
    std::filesystem::path res;
};

}  // namespace lk::test

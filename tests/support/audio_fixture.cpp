/*
 * Gives one test a private folder as the audio server's resource root. The server is a singleton
 * that outlives the test, so the destructor clears the roots before the folder goes. write_wav
 * encodes its samples and hands the bytes to write_file.
 */
#include "support/audio_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "tools/synth/wav_writer.h"

namespace lk::test {

AudioTest::AudioTest() : null(server.use_null_backend()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised suites and tests have a '/' in their names: one folder all the same.
    std::string name = std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    res = std::filesystem::temp_directory_path() / ("lawnkeeper_audio_" + name);
    // A test repeated in the same process gets the same name, so old files go first.
    std::filesystem::remove_all(res);
    std::filesystem::create_directories(res);
    server.set_resource_roots({res});
    server.reset_buses();
}

AudioTest::~AudioTest() {
    server.set_resource_roots({});
    std::error_code ec;
    std::filesystem::remove_all(res, ec);
}

void AudioTest::write_file(const std::string& relative, const std::string& bytes) {
    const auto path = res / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void AudioTest::write_wav(const std::string& relative, double seconds) {
    // Adding 0.5 rounds to the nearest sample: 0.01 s gives 441.5, cut to 441 samples.
    const std::vector<float> silence(size_t(seconds * 44100.0 + 0.5), 0.0f);
    write_file(relative, synth::encode_wav(silence, 44100));
}

AudioStreamPlayer* AudioTest::make_player(const std::string& key, const std::string& name) {
    auto* p = root()->make_child<AudioStreamPlayer>(name);
    p->set_stream_key(key);
    return p;
}

}  // namespace lk::test

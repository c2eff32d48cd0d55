#pragma once
// The game's services booted as the program boots them, on a fresh temporary data folder and a fresh
// recording audio backend with the default buses, in a tree driven by hand. What the services print is
// captured (log) rather than shown.
#include <filesystem>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"
#include "game/core/global.h"
#include "game/core/services.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::test {

class ServicesTest : public TempFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Boots the standard services (start_services), or the ones given.
    game::Global& boot(game::ServiceImplementations services = game::ServiceImplementations::standard());
    // Frees every service, as the end of the program does.
    void shut_down();
    // Runs whole frames of one physics step each, so physics ticks and audio frames advance together.
    void run_frames(int frames);

    LogCapture log;
    SceneTree tree;
    HeadlessDriver driver{tree};
    AudioServer& server = AudioServer::singleton();
    NullAudioBackend* null = nullptr;
};

}  // namespace lk::test

#pragma once
// The game's services booted on a temporary data folder, with a stand-in for the profile list whose
// current profile a test sets, for the level record's preparation and its round saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/paths.h"
#include "engine/time/scene_tree.h"
#include "game/core/services.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game {

struct ProfileStub : UserManager {
    bool load_current_user() override { return true; }
    const std::string& curr_user_name() const override { return name; }
    std::string name = "anna";
};

class LevelServicesTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        set_data_dir_override(data_folder());
        auto profiles = std::make_unique<ProfileStub>();
        profiles_ = profiles.get();
        ServiceImplementations services;
        services.user_manager = std::move(profiles);
        test::LogCapture quiet;
        start_services(tree, std::move(services));
    }

    void TearDown() override {
        set_data_dir_override({});
        TempFolderTest::TearDown();
    }

    std::filesystem::path data_folder() const { return path("data"); }
    void set_profile(std::string name) { profiles_->name = std::move(name); }

    // A record read from a level file's text; a refused text fails the test and gives the defaults.
    static Ref<ResourceLevelData> level(std::string_view json) {
        test::LogCapture quiet;
        Result<LevelDataFields> fields = LevelDataCodec::from_json(json, "level.json");
        EXPECT_TRUE(fields.ok()) << fields.error();
        return Ref<ResourceLevelData>::make(fields ? std::move(*fields) : LevelDataFields{});
    }

    SceneTree tree;
    ProfileStub* profiles_ = nullptr;
};

}  // namespace lk::game

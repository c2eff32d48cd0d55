#pragma once
// Plays a scenario headless through the scenario runner, as the program's --script does, on the game's
// services over a temporary data folder, and hands back its output lines parsed (the result line last).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/core/services.h"
#include "game/register_scenes.h"
#include "harness/scenario_reader.h"
#include "harness/scenario_runner.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game::test {

class ScenarioPlayTest : public lk::test::TempFolderTest {
  protected:
    std::vector<nlohmann::json> play(const nlohmann::json& scenario) {
        set_data_dir_override(path("data"));
        AudioServer::singleton().use_null_backend();
        register_scenes(SceneLibrary::singleton());
        lk::test::LogCapture log;
        Result<harness::Scenario> read =
            harness::ScenarioReader::from_json(scenario.dump(), path("scenario.json"));
        EXPECT_TRUE(read.ok()) << read.error();
        std::ostringstream out;
        if (read.ok()) {
            SceneTree tree;
            Gui gui(tree);
            start_services(tree);
            EXPECT_EQ(harness::ScenarioRunner(tree, *read, out).run(), 0);
            while (tree.root()->child_count() > 0)
                tree.root()->child(-1)->free_now();
        }
        set_data_dir_override({});
        played_log_ = log.lines();
        std::vector<nlohmann::json> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The console lines of the last play.
    const std::vector<std::string>& played_log() const { return played_log_; }

  private:
    std::vector<std::string> played_log_;
};

}  // namespace lk::game::test

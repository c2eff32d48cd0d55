#pragma once
// Scenario runs in the test program: each run gets a fresh tree with the game's services on a temporary
// data folder, the game's scenes (every built plant and zombie kind among them) and a GUI as the window
// has. A run's standard output comes back as text and as parsed lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "harness/scenario.h"
#include "support/temp_folder.h"

namespace lk::harness::test {

struct Played {
    std::string out;
    std::vector<nlohmann::json> lines;
    std::vector<std::string> log;  // the game's console lines
    int exit_code = 0;
    std::string screen_after;  // the path of the screen the run left up

    // The dump lines, without the result line.
    std::vector<nlohmann::json> dumps() const;
    const nlohmann::json& result() const { return lines.back(); }
};

class ScenarioTest : public lk::test::TempFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The scenario's text read as the file `name` in the temporary folder; fails the test if refused.
    Scenario read(const std::string& text, const std::string& name = "scenario.json");
    // With quit_at_result the run is as the program's own: the tree quits at the battle's result.
    Played run(const Scenario& scenario, bool bot = false, bool quit_at_result = false);
    Played run(const std::string& text, bool bot = false) { return run(read(text), bot); }
};

}  // namespace lk::harness::test

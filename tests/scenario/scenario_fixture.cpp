/*
 * Plays scenarios inside the test process, each against a newly built tree, and gathers what the
 * run printed, logged and left on screen. The data folder, audio backend and scene library are set
 * up once per test and shared by its runs, so SetUp has to come first. Text becomes a Scenario in
 * read, run plays it, and the captured output is then parsed as one JSON value per line.
 */
#include "scenario/scenario_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/audio/audio_server.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/core/services.h"
#include "game/register_scenes.h"
#include "harness/scenario_reader.h"
#include "harness/scenario_runner.h"
#include "support/log_capture.h"

namespace lk::harness::test {

std::vector<nlohmann::json> Played::dumps() const {
    // The last line is the result, so three lines give two dumps; with no lines, end() - 1 would
    // be invalid.
    return std::vector<nlohmann::json>(lines.begin(), lines.empty() ? lines.end() : lines.end() - 1);
}

void ScenarioTest::SetUp() {
    TempFolderTest::SetUp();
    set_data_dir_override(path("data"));
    AudioServer::singleton().use_null_backend();
    game::register_scenes(SceneLibrary::singleton());
}

void ScenarioTest::TearDown() {
    set_data_dir_override({});
    TempFolderTest::TearDown();
}

Scenario ScenarioTest::read(const std::string& text, const std::string& name) {
    lk::test::LogCapture quiet;
    Result<Scenario> scenario = ScenarioReader::from_json(text, path(name));
    EXPECT_TRUE(scenario.ok()) << scenario.error();
    // A refused text fails the test without stopping it, so the caller goes on with an empty
    // Scenario.
    return scenario ? std::move(*scenario) : Scenario{};
}

Played ScenarioTest::run(const Scenario& scenario, bool bot, bool quit_at_result) {
    Played run;
    lk::test::LogCapture log;
    {
        SceneTree tree;
        Gui gui(tree);
        game::start_services(tree);
        std::ostringstream out;
        ScenarioRunner runner(tree, scenario, out, bot);
        runner.set_quit_at_result(quit_at_result);
        run.exit_code = runner.run();
        run.out = out.str();
        run.screen_after = tree.current_scene_path();
        // Frees the scenes while the Gui and tree still exist; screen_after had to be read before
        // this.
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    // Taken after the block so that lines logged during teardown count too.
    run.log = log.lines();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace lk::harness::test

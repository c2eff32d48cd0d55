// The shipped day level with a peashooter in each row, played headless through the scenario runner: the
// peashooters hold every wave of normal zombies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
namespace {

using nlohmann::json;

class DayBattleTest : public lk::test::TempFolderTest {};

TEST_F(DayBattleTest, APeashooterInEachRowHoldsTheWavesOfNormalZombies) {
    set_data_dir_override(path("data"));
    AudioServer::singleton().use_null_backend();
    register_scenes(SceneLibrary::singleton());
    json scenario = {{"level", std::string(LAWNKEEPER_SOURCE_RES) +
                                   "/resources/level_date_resource/test/front_day_peashooters.json"},
                     {"seed", 7},
                     {"end_step", 14400},
                     {"actions", json::array()}};
    for (int step = 0; step <= 14400; step += 120)
        scenario["actions"].push_back({{"step", step}, {"do", "dump"}});
    lk::test::LogCapture log;
    Result<harness::Scenario> read = harness::ScenarioReader::from_json(scenario.dump(), path("day.json"));
    ASSERT_TRUE(read.ok()) << read.error();
    std::ostringstream out;
    {
        SceneTree tree;
        Gui gui(tree);
        start_services(tree);
        EXPECT_EQ(harness::ScenarioRunner(tree, *read, out).run(), 0);
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    set_data_dir_override({});

    std::istringstream lines(out.str());
    int last_wave = -1;
    int zombies_seen = 0;
    json last;
    json last_dump;
    for (std::string line; std::getline(lines, line);) {
        last = json::parse(line);
        if (last.contains("result"))
            break;
        last_dump = last;
        ASSERT_EQ(last["plants"].size(), 5u) << "every peashooter stands: " << line;
        for (const json& zombie : last["zombies"]) {
            ++zombies_seen;
            const json& guard = last["plants"][zombie["lane"].get<size_t>()];
            EXPECT_GT(zombie["position"][0].get<double>(), guard["position"][0].get<double>())
                << "no zombie gets past its lane's peashooter";
        }
        last_wave = last["wave"].get<int>();
    }
    EXPECT_EQ(last, json({{"result", "running"}, {"step", 14400}}));
    EXPECT_EQ(last_wave, 9) << "the final wave came";
    EXPECT_TRUE(last_dump["zombies"].empty()) << "and every zombie of it fell";
    EXPECT_GT(zombies_seen, 0);
}

}  // namespace
}  // namespace lk::game::test

// The eaters, grabbers and helpers in the running game, through the scenario runner: a pool level that
// pre-plants every kind, and a player who plants them from cards against zombies the zombie manager
// makes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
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
namespace {

using nlohmann::json;

constexpr std::string_view kPoolLevel = LAWNKEEPER_SOURCE_RES "/resources/level_date_resource/test/pool_support_plants.json";

class SupportScenarioTest : public lk::test::TempFolderTest {
  protected:
    // The dump lines of the scenario's run (the result line last).
    std::vector<json> play(const json& scenario) {
        set_data_dir_override(path("data"));
        AudioServer::singleton().use_null_backend();
        register_scenes(SceneLibrary::singleton());
        lk::test::LogCapture log;
        Result<harness::Scenario> read = harness::ScenarioReader::from_json(scenario.dump(), path("scenario.json"));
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
        std::vector<json> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(json::parse(line));
        return lines;
    }
    static json dumps_every(int every, int last) {
        json actions = json::array();
        for (int step = 0; step <= last; step += every)
            actions.push_back({{"step", step}, {"do", "dump"}});
        return actions;
    }
    // The plant of the kind in the cell of a dump, or null.
    static const json* plant_in(const json& dump, int kind, int row, int column) {
        for (const json& plant : dump["plants"])
            if (plant["kind"] == kind && plant["cell"] == json::array({row, column}))
                return &plant;
        return nullptr;
    }
};

// Every kind of the set is made by the game from the level's pre-planting: the helpers that act once
// (the coffee bean, the mint) show before they are used up; a pre-planted imitated wall-nut comes in the
// imitater's look without the seed.
TEST_F(SupportScenarioTest, EveryKindIsMadeByTheRunningGame) {
    const std::vector<json> lines =
        play({{"level", std::string(kPoolLevel)}, {"seed", 5}, {"end_step", 240}, {"actions", dumps_every(4, 240)}});
    ASSERT_FALSE(lines.empty());
    std::set<int> seen;
    for (const json& line : lines)
        if (line.contains("plants"))
            for (const json& plant : line["plants"])
                seen.insert(plant["kind"].get<int>());
    for (int kind : {7, 65, 18, 13, 32, 36, 34, 17, 20, 56, 4, 1000})
        EXPECT_TRUE(seen.count(kind)) << "kind " << kind;
    const json& last = lines[lines.size() - 2];
    EXPECT_FALSE(plant_in(last, 36, 4, 1)) << "the coffee bean is used up";
    EXPECT_FALSE(plant_in(last, 56, 0, 6)) << "the mint is used up";
    EXPECT_TRUE(plant_in(last, 4, 5, 2)) << "the imitated wall-nut stands";
    EXPECT_TRUE(plant_in(last, 1, 2, 1)) << "the peashooter on the lily pad";
}

}  // namespace
}  // namespace lk::game::test

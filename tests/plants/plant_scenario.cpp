/*
 * Plays a JSON scenario through the harness and hands back what it printed as parsed JSON lines.
 * SetUp points the data folder into the test's temporary folder, silences the audio and registers
 * the scenes that a scenario may open. Each play then builds its own tree, gui and services, so no
 * nodes carry over from one play to the next. The static helpers make a level record to put into a
 * scenario and search a dump line that came out of one.
 */
#include "plants/plant_scenario.h"

#include <gtest/gtest.h>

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

namespace lk::game::test {

using nlohmann::json;

// The base goes first because path() needs its temporary folder; TearDown undoes the two in the
// opposite order.
void PlantScenarioTest::SetUp() {
    TempFolderTest::SetUp();
    set_data_dir_override(path("data"));
    AudioServer::singleton().use_null_backend();
    register_scenes(SceneLibrary::singleton());
}

void PlantScenarioTest::TearDown() {
    set_data_dir_override({});
    TempFolderTest::TearDown();
}

std::vector<json> PlantScenarioTest::play(const json& scenario) {
    lk::test::LogCapture log;
    Result<harness::Scenario> read = harness::ScenarioReader::from_json(scenario.dump(), path("play.json"));
    // An EXPECT with a return, since gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(read.ok()) << read.error();
    if (!read.ok())
        return {};
    std::ostringstream out;
    {
        SceneTree tree;
        Gui gui(tree);
        start_services(tree);
        EXPECT_EQ(harness::ScenarioRunner(tree, *read, out).run(), 0);
        // The nodes are freed last child first while the gui and the tree still exist, so their
        // clean-up can still reach both.
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    std::vector<json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(json::parse(line));
    return lines;
}

json PlantScenarioTest::quiet_lawn(bool is_day, int scene) {
    return {{"type", "ResourceLevelData"}, {"game_sences", scene}, {"is_day", is_day},
            {"is_day_sun", false},         {"monster_mode", 0},    {"is_lawn_mover", false},
            {"look_show_zombie", false},   {"start_sun", 9990}};
}

// The result points into the dump, so the dump must outlive it; a temporary must not be passed.
const json* PlantScenarioTest::zombie_in_lane(const json& dump, int lane) {
    for (const json& z : dump["zombies"]) {
        if (z["lane"] == lane)
            return &z;
    }
    return nullptr;
}

// Gives the first match, under the same lifetime rule as zombie_in_lane.
const json* PlantScenarioTest::plant_of_kind(const json& dump, int kind) {
    for (const json& p : dump["plants"]) {
        if (p["kind"] == kind)
            return &p;
    }
    return nullptr;
}

}  // namespace lk::game::test

// The running game makes a pole vaulter through the scenario runner's zombie action in front of a
// planted wall-nut; the dumps show it vault once and land past the plant unbitten.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_kinds.h"
#include "game/core/services.h"
#include "game/register_scenes.h"
#include "harness/scenario_reader.h"
#include "harness/scenario_runner.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class VaulterScenario : public lk::test::TempFolderTest {};

TEST_F(VaulterScenario, AVaulterMadeByTheRunnerVaultsTheWallNutOnce) {
    constexpr int kEnd = 1500;
    // The data folder override is global state, so it is set before the services start and cleared
    // with an empty value once the tree is gone; otherwise later tests in the same process would
    // inherit this test's temporary folder.
    set_data_dir_override(path("data"));
    AudioServer::singleton().use_null_backend();
    register_scenes(SceneLibrary::singleton());
    // Steps run in order: sun first, the wall-nut ten steps later, the vaulter ten steps after
    // that. The zombie's lane has to equal the first number of the plant's cell (2), or the two
    // never meet.
    json scenario = {
        {"level", {{"look_show_zombie", false}, {"monster_mode", 0}, {"is_lawn_mover", false}}},
        {"seed", 4},
        {"end_step", kEnd},
        {"actions",
         {{{"step", 240}, {"do", "add_sun"}, {"sun", 100}},
          {{"step", 250}, {"do", "plant"}, {"kind", int(PlantType::P004WallNut)}, {"cell", {2, 5}}},
          {{"step", 260},
           {"do", "zombie"},
           {"kind", int(ZombieType::Z004PoleVaulter)},
           {"lane", 2},
           {"x", 700}}}}};
    // Dumps start two steps after the zombie is made, at 262, 268 and so on up to 1498, so each
    // should hold one zombie and one plant.
    for (int step = 262; step <= kEnd; step += 6)
        scenario["actions"].push_back({{"step", step}, {"do", "dump"}});
    lk::test::LogCapture log;
    Result<harness::Scenario> read = harness::ScenarioReader::from_json(scenario.dump(), path("vault.json"));
    ASSERT_TRUE(read.ok()) << read.error();
    std::ostringstream out;
    {
        SceneTree tree;
        Gui gui(tree);
        start_services(tree);
        EXPECT_EQ(harness::ScenarioRunner(tree, *read, out).run(), 0);
        // Frees the scene nodes while the Gui and the tree still exist. The loop ends only when
        // the child count reaches zero, so each pass must remove its child at once.
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    set_data_dir_override({});

    std::istringstream lines(out.str());
    int vaults = 0;
    bool was_jumping = false;
    json last;
    for (std::string line; std::getline(lines, line);) {
        const json dump = json::parse(line);
        if (dump.contains("result"))
            break;
        // These two checks abort the test on a mismatch, which keeps the index 0 lookups below
        // valid.
        ASSERT_EQ(dump["zombies"].size(), 1u) << line;
        ASSERT_EQ(dump["plants"].size(), 1u) << line;
        const json& zombie = dump["zombies"][0];
        EXPECT_EQ(zombie["kind"], int(ZombieType::Z004PoleVaulter));
        const bool jumping = zombie["status"] == Zombie000Base::kIsJump;
        // Counts rising edges, not jumping dumps: normal, jump, jump, normal adds one, and a
        // second vault would add another. A jump that fits between two dumps, six steps apart,
        // goes unseen.
        vaults += jumping && !was_jumping ? 1 : 0;
        was_jumping = jumping;
        last = dump;
    }
    EXPECT_EQ(vaults, 1);
    const json& zombie = last["zombies"][0];
    const json& wall = last["plants"][0];
    EXPECT_EQ(zombie["status"], Zombie000Base::kIsNorm);
    // Zombies walk towards smaller x, so past the plant means at least 40 less than its x.
    EXPECT_LT(zombie["position"][0].get<double>(), wall["position"][0].get<double>() - 40.0)
        << "past the wall-nut";
    EXPECT_EQ(wall["hp"], json::array({4000})) << "which it never bit";
}

}  // namespace
}  // namespace lk::game::test

#include "scenario/scenario_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/audio/audio_server.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/character/character_scene_builder.h"
#include "game/core/services.h"
#include "game/register_scenes.h"
#include "harness/scenario_reader.h"
#include "harness/scenario_runner.h"
#include "support/log_capture.h"
#include "support/test_plant.h"

namespace lk::harness::test {

namespace {

// The pea shooter's kind class is not built yet: the shared plant double stands in, taking its cell's
// row as its lane as a battle plant does, and carrying an "AttackComponent" (that shoots nothing) as
// a shooter does.
class LanePlant : public game::test::PlantCharacter {
  public:
    LanePlant() : PlantCharacter(game::PlantType::P001PeaShooterSingle) {
        make_child<Node>("AttackComponent");
    }

    void init_plant(game::PlantCell& cell, bool is_imitater_material, bool is_zombie_mode) override {
        PlantCharacter::init_plant(cell, is_imitater_material, is_zombie_mode);
        lane = cell.row_col[0];
    }
};

void register_kinds() {
    SceneLibrary& library = SceneLibrary::singleton();
    game::register_scenes(library);
    const std::string plant = "scenes/character/plant/plant_001_pea_shooter_single";
    if (!library.has(plant))
        game::CharacterSceneBuilder::register_plant_scene(plant, game::PlantType::P001PeaShooterSingle,
                                                          [] { return std::make_unique<LanePlant>(); });
}

}  // namespace

std::vector<nlohmann::json> Played::dumps() const {
    return std::vector<nlohmann::json>(lines.begin(), lines.empty() ? lines.end() : lines.end() - 1);
}

void ScenarioTest::SetUp() {
    TempFolderTest::SetUp();
    set_data_dir_override(path("data"));
    AudioServer::singleton().use_null_backend();
    register_kinds();
}

void ScenarioTest::TearDown() {
    set_data_dir_override({});
    TempFolderTest::TearDown();
}

Scenario ScenarioTest::read(const std::string& text, const std::string& name) {
    lk::test::LogCapture quiet;
    Result<Scenario> scenario = ScenarioReader::from_json(text, path(name));
    EXPECT_TRUE(scenario.ok()) << scenario.error();
    return scenario ? std::move(*scenario) : Scenario{};
}

Played ScenarioTest::run(const Scenario& scenario, bool bot) {
    Played run;
    lk::test::LogCapture log;
    {
        SceneTree tree;
        Gui gui(tree);
        game::start_services(tree);
        std::ostringstream out;
        run.exit_code = ScenarioRunner(tree, scenario, out, bot).run();
        run.out = out.str();
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    run.log = log.lines();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace lk::harness::test

// The program's scenario output against dumps recorded from earlier builds: a change that speeds the
// engine up must leave every byte a scenario prints as it was: as the file is written (the bot plays at
// the fastest speed, 8), and at the whole time scales the in-game menu offers, 1 to 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace lk::harness::test {
namespace {

using nlohmann::json;

struct RecordedCase {
    std::string scenario;  // the scenario file
    bool bot;
    std::string recorded;  // its output as recorded
};

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordedDump : public lk::test::TempFolderTest {
  protected:
    // The scenario with every time scale action, and one at step 0, set to scale (the file itself for
    // scale 0); a level file named relative to the scenario keeps pointing at it from the temporary folder.
    std::string at_scale(const std::filesystem::path& scenario, double scale) const {
        if (scale == 0.0)
            return scenario.string();
        json text = json::parse(read_file(scenario));
        if (text["level"].is_string()) {
            const std::filesystem::path level = scenario.parent_path() / text["level"].get<std::string>();
            if (std::filesystem::exists(level))
                text["level"] = level.lexically_normal().string();
        }
        for (json& action : text["actions"]) {
            if (action["do"] == "time_scale")
                action["scale"] = scale;
        }
        const json first = {{"step", 0}, {"do", "time_scale"}, {"scale", scale}};
        text["actions"].insert(text["actions"].begin(), first);
        const std::filesystem::path file = path("scale" + std::to_string(int(scale * 10)) + ".json");
        std::ofstream(file) << text.dump(2);
        return file.string();
    }
};

TEST_F(RecordedDump, AScenarioPrintsTheRecordedBytesAsWrittenAndAtTimeScales1And3) {
    const std::string data = SCENARIO_DATA;
    const RecordedCase cases[] = {
        {std::string(LAWNKEEPER_SOURCE_RES) + "/scenarios/example.json", false,
         data + "/recorded/example.jsonl"},
        {data + "/mixed_lawn.json", false, data + "/recorded/mixed_lawn.jsonl"},
        {data + "/front_day_waves_bot.json", true, data + "/recorded/front_day_waves_bot.jsonl"},
    };
    for (const RecordedCase& c : cases) {
        const std::string recorded = read_file(c.recorded);
        ASSERT_FALSE(recorded.empty()) << c.recorded;
        for (double scale : {0.0, 1.0, 3.0}) {
            SCOPED_TRACE(c.scenario + " at time scale " + std::to_string(scale));
            const std::string data_dir = path("data" + std::to_string(int(scale * 10))).string();
            const lk::test::ProgramOutcome run =
                lk::test::run_command(std::string(LAWNKEEPER_PROGRAM) + " --headless --data-dir " + data_dir +
                                      (c.bot ? " --bot" : "") + " --script " + at_scale(c.scenario, scale) +
                                      " 2>" + path("errors.txt").string());
            EXPECT_EQ(run.exit_code, 0) << read_file(path("errors.txt"));
            EXPECT_EQ(run.output, recorded);
        }
    }
}

}  // namespace
}  // namespace lk::harness::test

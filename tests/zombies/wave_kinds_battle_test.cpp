// The program plays ten-wave levels with the bot, as a player would: the waves of a pool level bring
// the swimmers and those of a level with the ice machine bring it, each a zombie the game can make (no "has
// no zombie scene" line), and the battle ends.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace lk::test {
namespace {

class WaveKindsBattle : public TempFolderTest {
  protected:
    std::string read(const std::string& name) const {
        std::ifstream in(path(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(WaveKindsBattle, TenWavesBringTheLevelsKindsAndEveryOneIsMade) {
    struct Case {
        const char* level;               // under the test levels
        std::vector<const char*> kinds;  // the names the wave lines must show
    };
    const Case cases[] = {
        {"pool_swimmers_waves", {"ZombiePoleVaulter", "ZombieSnorkle", "ZombieDolphinrider"}},
        {"ice_machines_waves", {"ZombieGlissor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string level =
            std::string(LAWNKEEPER_SOURCE_RES) + "/resources/level_date_resource/test/" + c.level + ".json";
        const ProgramOutcome run =
            run_command(std::string(LAWNKEEPER_PROGRAM) + " --headless --data-dir " + path("data").string() +
                        " --bot --seed 5 --level " + level + " 2>" + path("log.txt").string());
        const std::string log = read("log.txt");
        EXPECT_EQ(run.exit_code, 0) << log;
        EXPECT_NE(run.output.find("\"result\":\"won\""), std::string::npos) << run.output;
        EXPECT_NE(log.find("wave 9 Final"), std::string::npos) << "all ten waves came";
        EXPECT_EQ(log.find("has no zombie scene"), std::string::npos) << log;
        for (const char* kind : c.kinds)
            EXPECT_NE(log.find(std::string(" ") + kind + " x"), std::string::npos) << kind << " never came";
    }
}

}  // namespace
}  // namespace lk::test

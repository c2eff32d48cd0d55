#include <gtest/gtest.h>

#include "engine/io/file_ops.h"
#include "harness/scenario_reader.h"
#include "scenario/scenario_fixture.h"

namespace lk::harness::test {
namespace {

std::string data_file(const std::string& name) {
    return std::string(SCENARIO_DATA) + "/" + name;
}

TEST_F(ScenarioTest, Probe) {
    Result<std::string> text = read_file(data_file("pea_and_zombie.json"));
    ASSERT_TRUE(text.ok());
    Result<Scenario> scenario = ScenarioReader::from_json(*text, data_file("pea_and_zombie.json"));
    ASSERT_TRUE(scenario.ok()) << scenario.error();
    Played r = run(*scenario);
    std::cout << r.out;
    for (auto& l : r.log) if (l.find("info") == std::string::npos) std::cout << "LOG " << l << "\n";
}

}  // namespace
}  // namespace lk::harness::test

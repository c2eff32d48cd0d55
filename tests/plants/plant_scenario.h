#pragma once
// Plant tests played as a player plays them: a scenario (plant actions at cells, zombies in lanes, clicks
// at screen points) runs in the test program on a fresh tree with the game's services, and its dump
// lines come back parsed.
#include <nlohmann/json.hpp>
#include <vector>

#include "support/temp_folder.h"

namespace lk::game::test {

class PlantScenarioTest : public lk::test::TempFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the scenario; fails the test when it is refused. The dump lines, the result line last.
    std::vector<nlohmann::json> play(const nlohmann::json& scenario);

    // A level record inline: the front lawn with no waves and no mowers, at night unless told.
    static nlohmann::json quiet_lawn(bool is_day = false, int scene = 0);
    // The zombie of the dump in the lane (the first one there), or null.
    static const nlohmann::json* zombie_in_lane(const nlohmann::json& dump, int lane);
    static const nlohmann::json* plant_of_kind(const nlohmann::json& dump, int kind);
};

}  // namespace lk::game::test

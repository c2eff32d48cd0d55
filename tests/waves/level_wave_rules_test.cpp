/*
 * Feeds small level files to LevelDataCodec::from_json and checks that wave counts and zombie
 * kinds which waves cannot use are refused with a message naming the file and the field. Each case
 * stands alone, and keys absent from the JSON do not cause a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/resources/level_date_resource/level_data_codec.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

struct RuleCase {
    const char* json;
    const char* error;  // empty: accepted
};

TEST(LevelWaveRules, WaveCountsAndKindsThatWavesCannotUseAreRefused) {
    // Both wave counts must be multiples of 10, so 20 and 30 pass while 25, 5 and 15 fail. In a
    // list one unusable kind is enough: [1, 11] is refused and the message names 11.
    const RuleCase cases[] = {
        {R"({"max_wave": 20})", ""},
        {R"({"max_wave": 25})", "level.json: max_wave: must be a multiple of 10 from 10 to 1000000"},
        {R"({"max_wave": 0})", "level.json: max_wave"},
        {R"({"max_wave_hammer_zombie": 30})", ""},
        {R"({"max_wave_hammer_zombie": 5})", "level.json: max_wave_hammer_zombie: must be a multiple of 10"},
        {R"({"max_wave_hammer_zombie": 15})", "level.json: max_wave_hammer_zombie: must be a multiple of 10"},
        {R"({"zombie_refresh_types": [1, 11]})",
         "level.json: zombie_refresh_types: kind 11 cannot come in waves"},
        {R"({"zombie_refresh_types": [30]})",
         "level.json: zombie_refresh_types: kind 30 cannot come in waves"},
        {R"({"must_be_chosen_zombie": 8})", ""},
        {R"({"must_be_chosen_zombie": 39})",
         "level.json: must_be_chosen_zombie: kind 39 cannot come in waves"},
    };
    for (const RuleCase& c : cases) {
        lk::test::LogCapture quiet;
        Result<LevelDataFields> read = LevelDataCodec::from_json(c.json, "level.json");
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(read.ok()) << c.json << ": " << (read ? "" : read.error());
        } else {
            ASSERT_FALSE(read.ok()) << c.json;
            // Searches for a part of the message, so a case may give just its beginning, as the
            // one for max_wave 0 does.
            EXPECT_NE(read.error().find(c.error), std::string::npos) << c.json << ": " << read.error();
        }
    }
}

}  // namespace
}  // namespace lk::game::test

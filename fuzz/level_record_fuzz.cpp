// The level record loader on any bytes, as a custom level file: it refuses or reads, never crashes, and a
// record it accepts holds only cells on the lawn.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/resources/level_date_resource/level_data_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using lk::game::LevelDataCodec;
    lk::Result<lk::game::LevelDataFields> fields =
        LevelDataCodec::from_json(lk::fuzz::text_of(data, size), "fuzz.json");
    if (!fields)
        return 0;
    const auto [rows, cols] = LevelDataCodec::lawn_row_col(fields->game_sences);
    for (const auto& entry : fields->all_pre_plant_data) {
        if (!entry)
            continue;
        FUZZ_CHECK(entry->plant_cell_pos[0] >= 0 && entry->plant_cell_pos[0] <= rows);
        FUZZ_CHECK(entry->plant_cell_pos[1] >= 0 && entry->plant_cell_pos[1] <= cols);
    }
    return 0;
}

// The progress loader on any bytes, as the profile's progress file: it never crashes, and the progress it
// reads is saved to a file that reads back whole, with no problem, to the same progress.
#include <cstddef>
#include <cstdint>

#include "engine/io/json_io.h"
#include "fuzz/fuzz_support.h"
#include "game/core/global_game_state.h"
#include "game/core/progress_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using lk::game::ProgressCodec;
    lk::Result<nlohmann::json> parsed = lk::parse_json(lk::fuzz::text_of(data, size), "GlobalSaveGame.json");
    if (!parsed || !parsed->is_object())
        return 0;
    lk::game::GlobalGameState read;
    ProgressCodec::decode(*parsed, "GlobalSaveGame.json", read);

    const std::string saved = lk::dump_json(ProgressCodec::encode(read));
    lk::Result<nlohmann::json> reread = lk::parse_json(saved, "saved.json");
    FUZZ_CHECK(reread.ok() && reread->is_object());
    lk::game::GlobalGameState again;
    FUZZ_CHECK(ProgressCodec::decode(*reread, "saved.json", again).empty());
    FUZZ_CHECK(lk::dump_json(ProgressCodec::encode(again)) == saved);
    return 0;
}

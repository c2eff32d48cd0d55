// The round save reader on any bytes, as a level's round-save file: it refuses or reads, never crashes,
// and a save it accepts is written to a text that reads back to the same save.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/resources/save_game/save_game_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using lk::game::SaveGameCodec;
    lk::Result<lk::game::ResourceSaveGameMainGame> save =
        SaveGameCodec::decode(lk::fuzz::text_of(data, size), "101_0_0001.json");
    if (!save)
        return 0;
    const std::string written = SaveGameCodec::encode(*save);
    lk::Result<lk::game::ResourceSaveGameMainGame> again = SaveGameCodec::decode(written, "again.json");
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(*again == *save);
    FUZZ_CHECK(SaveGameCodec::encode(*again) == written);
    return 0;
}

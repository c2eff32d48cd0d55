// The settings-file reader on any bytes: it refuses or reads, never crashes, and what it reads is written
// to a text that reads back to the same sections, keys and values.
#include <cstddef>
#include <cstdint>

#include "engine/io/ini_file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/same_ini.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::IniFile ini;
    if (!ini.parse(lk::fuzz::text_of(data, size)))
        return 0;
    const std::string written = ini.to_text();
    lk::IniFile again;
    FUZZ_CHECK(again.parse(written).ok());
    FUZZ_CHECK(lk::fuzz::same_ini(ini, again));
    FUZZ_CHECK(again.to_text() == written);
    return 0;
}

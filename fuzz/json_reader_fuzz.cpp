// The JSON reader on any bytes: it never throws or crashes, and what it accepts is written back to a text
// that reads as the same value, also through the game's Variant form.
#include <cstddef>
#include <cstdint>

#include "engine/io/json_io.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lk::Result<nlohmann::json> parsed = lk::parse_json(lk::fuzz::text_of(data, size), "fuzz.json");
    if (!parsed)
        return 0;
    lk::Result<nlohmann::json> again = lk::parse_json(lk::dump_json(*parsed), "again.json");
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(*again == *parsed);
    const lk::Variant value = lk::json_to_variant(*parsed);
    FUZZ_CHECK(lk::json_to_variant(lk::variant_to_json(value)) == value);
    return 0;
}

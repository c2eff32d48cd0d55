// The settings-file writer and reader together: sections, keys and values of every kind made from the
// fuzzer's bytes are set, written and read back. The writer may refuse a section or key that could not
// read back; whatever it takes must come back as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/io/ini_file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/same_ini.h"

namespace {

constexpr int kMaxDepth = 3;

lk::Variant make_value(FuzzedDataProvider& in, int depth) {
    enum Kind { Null, Bool, Int, Real, Text, Vector, Colour, List, Map, kKinds };
    const int kind = in.ConsumeIntegralInRange<int>(0, depth < kMaxDepth ? kKinds - 1 : Colour);
    switch (kind) {
        case Null:
            return {};
        case Bool:
            return in.ConsumeBool();
        case Int:
            return in.ConsumeIntegral<int64_t>();
        case Real:
            // Any bit pattern, so NaNs, infinities, -0 and subnormals all come up.
            return std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
        case Text:
            return in.ConsumeRandomLengthString(64);
        case Vector:
            return lk::Vector2(std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()),
                               std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()));
        case Colour:
            return lk::Color(std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()),
                             std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()),
                             std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()),
                             std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()));
        case List: {
            lk::VariantList list;
            for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n)
                list.push_back(make_value(in, depth + 1));
            return list;
        }
        default: {
            lk::VariantMap map;
            for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n)
                map.insert_or_assign(in.ConsumeRandomLengthString(16), make_value(in, depth + 1));
            return map;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lk::fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    lk::IniFile ini;
    while (in.remaining_bytes() > 0) {
        const std::string section = in.ConsumeBool() ? std::string() : in.ConsumeRandomLengthString(16);
        const std::string key = in.ConsumeRandomLengthString(16);
        ini.set_value(section, key, make_value(in, 0));
    }
    const std::string written = ini.to_text();
    lk::IniFile again;
    FUZZ_CHECK(again.parse(written).ok());
    FUZZ_CHECK(lk::fuzz::same_ini(ini, again));
    return 0;
}

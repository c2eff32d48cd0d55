#pragma once
// What every fuzz target shares: the game's log lines are dropped (a loader reports every bad input,
// and printing would be most of the run), and a broken property stops the run as a finding.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace lk::fuzz {

inline void quiet_log() {
    set_log_sink([](LogLevel, std::string_view) {});
}

[[noreturn]] inline void broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

inline std::string_view text_of(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace lk::fuzz

#define FUZZ_CHECK(cond)                                  \
    do {                                                  \
        if (!(cond))                                      \
            ::lk::fuzz::broken(#cond, __FILE__, __LINE__); \
    } while (false)

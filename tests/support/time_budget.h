#pragma once
// kLinearTimeBudget: how long a test may give work that must be linear in its input, sized so that the
// inputs of those tests take a fraction of it when the work is linear and many times it when it is
// quadratic. Sanitizer builds (which also record a stack per allocation) get ten times as long.
#include <time.h>

#include <chrono>

namespace lk::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline constexpr std::chrono::seconds kLinearTimeBudget{kSanitized ? 30 : 3};

// The CPU time the process has used: what a test of a large input measures against the budget, so that
// a machine busy with other work does not fail it.
inline std::chrono::nanoseconds process_cpu_time() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace lk::test

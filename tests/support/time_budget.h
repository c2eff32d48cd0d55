#pragma once
// kLinearTimeBudget: how long a test may give work that must be linear in its input, sized so that the
// inputs of those tests take a fraction of it when the work is linear and many times it when it is
// quadratic. Sanitizer builds (which also record a stack per allocation) get ten times as long.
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

}  // namespace lk::test

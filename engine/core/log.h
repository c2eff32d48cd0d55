#pragma once
// Console output. Every line goes to standard error as a plain line; the game's own lines carry their
// prefixes ("info:", "warning:", "error:") in their text. Tests install a sink to read what was printed.
#include <functional>
#include <string>
#include <string_view>

namespace lk {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Prints the text exactly as given.
void print_line(std::string_view text);
// Prints "warning: <text>".
void print_warning(std::string_view text);
// Prints "error: <text>".
void print_error(std::string_view text);

// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
LogSink set_log_sink(LogSink sink);

// Reports a failed precondition with the function that refused the call.
void report_failure(const char* function, std::string_view condition, std::string_view message);

}  // namespace lk

// Check, report with context, return: the one way engine and game code refuse impossible requests.
#define LK_FAIL_COND(cond, msg)                         \
    do {                                                \
        if (cond) {                                     \
            ::lk::report_failure(__func__, #cond, msg); \
            return;                                     \
        }                                               \
    } while (false)

#define LK_FAIL_COND_V(cond, ret, msg)                  \
    do {                                                \
        if (cond) {                                     \
            ::lk::report_failure(__func__, #cond, msg); \
            return ret;                                 \
        }                                               \
    } while (false)

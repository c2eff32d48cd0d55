/*
 * Funnels each kind of message through emit(), which hands it to the installed sink or, with none,
 * to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace lk {

namespace {

LogSink& sink() {
    // Built on first use, so logging already works during static initialisation.
    static LogSink s;
    return s;
}

void emit(LogLevel level, std::string_view text) {
    if (sink()) {
        // The sink gets no newline, and the text may be a temporary: it must copy what it keeps.
        sink()(level, text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

void print_line(std::string_view text) {
    emit(LogLevel::Info, text);
}

void print_warning(std::string_view text) {
    emit(LogLevel::Warning, "warning: " + std::string(text));
}

void print_error(std::string_view text) {
    emit(LogLevel::Error, "error: " + std::string(text));
}

LogSink set_log_sink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void report_failure(const char* function, std::string_view condition, std::string_view message) {
    std::string line = std::string(function) + ": " + std::string(message);
    if (message.empty()) {
        line += std::string("condition \"") + std::string(condition) + "\" is true";
    }
    print_error(line);
}

}  // namespace lk

/*
 * Swaps in a log sink that stores lines in memory and puts the previous one back at the end, so
 * nested captures must end in reverse order.
 */
#include "support/log_capture.h"

namespace lk::test {

LogCapture::LogCapture() {
    previous_ = set_log_sink([this](LogLevel level, std::string_view text) {
        // lines_ and levels_ grow together, so one index serves both in has.
        lines_.emplace_back(text);
        levels_.push_back(level);
        if (level == LogLevel::Error)
            ++errors_;
    });
}

LogCapture::~LogCapture() {
    set_log_sink(std::move(previous_));
}

bool LogCapture::contains(const std::string& text) const {
    for (const auto& l : lines_) {
        if (l.find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool LogCapture::has(LogLevel level, std::string_view text) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (levels_[i] == level && lines_[i].find(text) != std::string::npos)
            return true;
    }
    return false;
}

void LogCapture::clear() {
    lines_.clear();
    levels_.clear();
    errors_ = 0;
}

}  // namespace lk::test

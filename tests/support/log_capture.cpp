#include "support/log_capture.h"

namespace lk::test {

LogCapture::LogCapture() {
    previous_ = set_log_sink([this](LogLevel level, std::string_view text) {
        lines_.emplace_back(text);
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

void LogCapture::clear() {
    lines_.clear();
    errors_ = 0;
}

}  // namespace lk::test

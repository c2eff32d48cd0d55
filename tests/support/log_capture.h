#pragma once
// Collects what the code under test prints, for the duration of a scope.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace lk::test {

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Whether some line contains text (of the given level).
    bool contains(const std::string& text) const;
    bool has(LogLevel level, std::string_view text) const;
    bool empty() const { return lines_.empty(); }
    int error_count() const { return errors_; }
    void clear();

  private:
    std::vector<std::string> lines_;
    std::vector<LogLevel> levels_;
    int errors_ = 0;
    LogSink previous_;
};

}  // namespace lk::test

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
    // Whether some line contains text.
    bool contains(const std::string& text) const;
    int error_count() const { return errors_; }
    void clear();

  private:
    std::vector<std::string> lines_;
    int errors_ = 0;
    LogSink previous_;
};

}  // namespace lk::test

#pragma once
// Fixtures of the io tests: a fresh temporary folder per test, and a capture of what was logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace lk::test {

class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lawnkeeper-io-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }

    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path path(std::string_view name) const { return root_ / name; }

    std::filesystem::path root_;
};

// Collects log lines for the scope of a test and restores the previous sink after.
class LogCapture {
  public:
    LogCapture() {
        previous_ =
            set_log_sink([this](LogLevel level, std::string_view text) { lines_.emplace_back(level, text); });
    }
    ~LogCapture() { set_log_sink(std::move(previous_)); }

    bool has(LogLevel level, std::string_view part) const {
        for (const auto& [l, text] : lines_) {
            if (l == level && text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    bool empty() const { return lines_.empty(); }

  private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
    LogSink previous_;
};

}  // namespace lk::test

/*
 * SetUp makes the folder and keeps it in root_, which path builds on and TearDown deletes, so a
 * derived SetUp must call this one before using either.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace lk::test {

class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lawnkeeper-test-XXXXXX";
        // mkdtemp writes the final name into pattern, so root_ is taken afterwards.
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

}  // namespace lk::test

// The main of every test program: tests share one process, so none may leave a log sink behind. The
// process's data folder is a temporary one, so a test that boots the game's services without a folder
// of its own never touches the player's profiles.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lawnkeeper-data-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("cannot make a temporary data folder");
        return 1;
    }
    setenv("LAWNKEEPER_DATA_DIR", pattern.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return result;
}

/*
 * Runs the file helpers against a real temporary folder, including the cases where the file system
 * gets in the way. Tests build a small tree with std::filesystem, call one helper, then look at
 * both the returned status and what is left on disk. Much of the weight lies on what must not
 * happen: a failed write must not harm the old file, a removal must not reach through a link, and
 * a read must not hang on a special file. One test forks a child so that it can make a write fail
 * partway.
 */
#include "engine/io/file_ops.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace lk {
namespace {

class FileOpsTest : public test::TempFolderTest {
  protected:
    void write(const fs::path& file, std::string_view text) {
        // An ofstream does not create missing folders, so this lets a test name a nested file in a
        // single call.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Keeps the order list_dir gives, so comparing the names checks the sorting as well.
    std::vector<std::string> names_in(const fs::path& folder) {
        Result<std::vector<DirEntry>> entries = list_dir(folder);
        std::vector<std::string> names;
        for (const DirEntry& entry : *entries)
            names.push_back(entry.name);
        return names;
    }
};

TEST_F(FileOpsTest, WriteThenReadKeepsEveryByte) {
    std::string big(200'000, 'x');  // more than one read chunk
    big[123'456] = '\0';
    // The length 6 is given because the text holds a zero byte; without it the string would end
    // after "a". All three contents go to the same file, so the second and third rounds also
    // replace an existing one.
    for (const std::string& bytes : {std::string(), std::string("a\0b\n\r\xff", 6), big}) {
        ASSERT_TRUE(write_file_atomic(path("f.bin"), bytes).ok());
        Result<std::string> back = read_file(path("f.bin"));
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, bytes);
    }
    EXPECT_EQ(names_in(root_), std::vector<std::string>{"f.bin"}) << "no temporary file stays behind";
}

// Only a regular file of at most the limit is read: a FIFO with no writer would block for ever and a
// link to a device could give bytes without end, so both are refused at once, unread.
TEST_F(FileOpsTest, ReadErrorsNameThePath) {
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero"));
    fs::create_symlink(path("fifo"), path("to_fifo"));
    // One byte over the default limit is enough to be refused. The last check passes exactly the
    // file's size as the limit and succeeds, so the limit itself is still allowed.
    write(path("big"), std::string(kMaxDataFileBytes + 1, 'x'));
    struct Case {
        fs::path file;
        std::string_view says;
    };
    const Case cases[] = {
        {path("missing"), "No such file"},       {path("folder"), "Is a directory"},
        {path("fifo"), "not a regular file"},    {path("zero"), "not a regular file"},
        {path("to_fifo"), "not a regular file"}, {path("big"), "bigger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Result<std::string> text = read_file(c.file);
        ASSERT_FALSE(text.ok());
        EXPECT_NE(text.error().find(c.file.string()), std::string::npos) << text.error();
        EXPECT_NE(text.error().find(c.says), std::string::npos) << text.error();
    }
    EXPECT_TRUE(read_file(path("big"), kMaxDataFileBytes + 1).ok()) << "a larger limit given reads it";
}

TEST_F(FileOpsTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string old_content = "old content that must survive";
    write(path("save.json"), old_content);
    // Each case fails at a different step: creating the temporary, renaming over a folder, writing.
    fs::create_directory(path("folder"));
    EXPECT_FALSE(write_file_atomic(path("missing/save.json"), "new").ok());
    EXPECT_FALSE(write_file_atomic(path("folder"), "new").ok());
    EXPECT_TRUE(fs::is_directory(path("folder")));

    // A file size limit makes write() fail partway, as a full disk would.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    // The size limit applies to the whole process, and an unprivileged process cannot raise a
    // lowered hard limit again. Setting it in a child keeps it away from the other tests.
    if (child == 0) {
        // Writing past the limit raises SIGXFSZ, which by default kills the process. Ignored, the
        // signal gives way to an ordinary write error, which is the path under test.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 100,000 bytes against a limit of 4096, so the write starts well and then fails.
        Status status = write_file_atomic(path("save.json"), std::string(100'000, 'n'));
        // _exit skips destructors and exit handlers, so the child does not run the fixture's
        // cleanup or the rest of the tests. Code 0 means the write failed as wanted.
        _exit(status.ok() ? 1 : 0);
    }
    int child_status = 0;
    ASSERT_EQ(waitpid(child, &child_status, 0), child);
    // The exit code only has a meaning if the child ended normally rather than by a signal.
    ASSERT_TRUE(WIFEXITED(child_status));
    EXPECT_EQ(WEXITSTATUS(child_status), 0) << "the write should have reported its failure";

    EXPECT_EQ(*read_file(path("save.json")), old_content);
    // A temporary left by any of the three failures would show up here as an extra name.
    EXPECT_EQ(names_in(root_), (std::vector<std::string>{"folder", "save.json"}));
}

TEST_F(FileOpsTest, ListDirIsSortedAndMarksFolders) {
    write(path("d/b.txt"), "");
    write(path("d/C/inner"), "");
    write(path("d/a/inner"), "");
    write(path("d/c.txt"), "");
    fs::create_directory_symlink(path("d/a"), path("d/link_to_folder"));
    fs::create_symlink(path("nowhere"), path("d/broken_link"));

    Result<std::vector<DirEntry>> entries = list_dir(path("d"));
    ASSERT_TRUE(entries.ok()) << entries.error();
    // Upper case sorts before lower case, so "C" comes before "a". A link takes the kind of its
    // target, and a broken link is still listed, as something other than a folder.
    EXPECT_EQ(*entries, (std::vector<DirEntry>{{"C", true},
                                               {"a", true},
                                               {"b.txt", false},
                                               {"broken_link", false},
                                               {"c.txt", false},
                                               {"link_to_folder", true}}));
    EXPECT_FALSE(list_dir(path("missing")).ok());
    EXPECT_FALSE(list_dir(path("d/b.txt")).ok());
}

TEST_F(FileOpsTest, RemoveTreeNeverFollowsLinks) {
    write(path("outside/keep.txt"), "keep");
    write(path("outside_file.txt"), "keep");
    write(path("tree/a/b/c.txt"), "x");
    write(path("tree/top.txt"), "x");
    fs::create_directory_symlink(path("outside"), path("tree/a/link_to_folder"));
    fs::create_symlink(path("outside_file.txt"), path("tree/link_to_file"));
    fs::create_directory_symlink(path("outside"), path("link_as_root"));

    ASSERT_TRUE(remove_tree(path("tree")).ok());
    // Here the argument itself is a link to a folder: the link goes and the folder behind it
    // stays.
    ASSERT_TRUE(remove_tree(path("link_as_root")).ok());

    // symlink_status looks at the entry itself, so a link left behind would be noticed even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("tree"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("link_as_root"))));
    EXPECT_EQ(*read_file(path("outside/keep.txt")), "keep");
    EXPECT_EQ(*read_file(path("outside_file.txt")), "keep");
}

TEST_F(FileOpsTest, RemoveTreeEdgeCases) {
    write(path("file.txt"), "x");
    write(path("trailing/a.txt"), "x");
    write(path("sub/a.txt"), "x");
    EXPECT_TRUE(remove_tree(path("file.txt")).ok());
    EXPECT_TRUE(remove_tree(path("trailing/")).ok());
    // A path that does not exist counts as removed, so callers need not check first.
    EXPECT_TRUE(remove_tree(path("missing")).ok());
    EXPECT_FALSE(path_exists(path("file.txt")));
    EXPECT_FALSE(path_exists(path("trailing")));
    // Names that would reach the parent or the current folder are refused, not resolved.
    for (const fs::path& p : {path("sub/.."), path("sub/."), fs::path("/"), fs::path()}) {
        EXPECT_FALSE(remove_tree(p).ok()) << p;
    }
    // The file inside "sub" shows that the refused calls deleted nothing on the way.
    EXPECT_TRUE(path_exists(path("sub/a.txt")));
}

TEST_F(FileOpsTest, RenameMakeDirsAndExists) {
    write(path("a.txt"), "a");
    ASSERT_TRUE(rename_path(path("a.txt"), path("b.txt")).ok());
    EXPECT_FALSE(path_exists(path("a.txt")));
    EXPECT_EQ(*read_file(path("b.txt")), "a");
    Status missing = rename_path(path("none"), path("other"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find(path("none").string()), std::string::npos);

    EXPECT_TRUE(make_dirs(path("x/y/z")).ok());
    // Folders that already exist are a success, so the call can be repeated. A regular file in the
    // way, as the last part or in the middle, is a failure.
    EXPECT_TRUE(make_dirs(path("x/y/z")).ok());
    EXPECT_TRUE(fs::is_directory(path("x/y/z")));
    EXPECT_FALSE(make_dirs(path("b.txt")).ok());
    EXPECT_FALSE(make_dirs(path("b.txt/sub")).ok());

    fs::create_symlink(path("nowhere"), path("dangling"));
    EXPECT_TRUE(path_exists(path("x")));
    // The link exists but its target does not: path_exists follows links and answers for the
    // target.
    EXPECT_FALSE(path_exists(path("dangling")));
}

}  // namespace
}  // namespace lk

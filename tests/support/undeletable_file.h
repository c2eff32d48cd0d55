#pragma once
// UndeletableFile: makes one file that deleting its folder cannot remove, for tests of partial deletes.
// For root, which deletes anything else, the file gets the immutable flag; for another user, its folder
// loses its write permission. Undone when the object goes. ok() is false where neither works (a file
// system without the flag): such a test skips.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace lk::test {

class UndeletableFile {
  public:
    explicit UndeletableFile(std::filesystem::path file) : file_(std::move(file)) { ok_ = set(true); }
    ~UndeletableFile() {
        if (ok_)
            set(false);
    }
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    bool ok() const { return ok_; }

  private:
    bool set(bool locked) {
        if (geteuid() != 0) {
            namespace fs = std::filesystem;
            std::error_code ec;
            fs::permissions(file_.parent_path(),
                            locked ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all,
                            ec);
            return !ec;
        }
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path file_;
    bool ok_ = false;
};

}  // namespace lk::test

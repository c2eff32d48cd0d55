/*
 * Reads, replaces, lists and deletes files on POSIX systems, returning failures as Error values
 * with the path and the system's reason. Writes go to a temporary file beside the target, are
 * synced and then renamed over it, so a reader finds the old content or the new, never a part. The
 * temporary's name carries the writer's pid, which remove_stale_temporaries() later uses to find
 * leftovers of dead processes. Deletion is a mutual recursion of remove_at() and remove_contents()
 * over open folder descriptors. Descriptors are plain ints, so each exit path has to close its
 * own.
 */
#include "engine/io/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace lk {

namespace {

// Takes the error number as an argument so that callers can save errno before a close() overwrites
// it.
Error failure(std::string_view what, const fs::path& path, int error_number) {
    return Error{std::string(what) + " " + path.string() + ": " + std::strerror(error_number)};
}

Error failure(std::string_view what, const fs::path& path, const std::error_code& ec) {
    return Error{std::string(what) + " " + path.string() + ": " + ec.message()};
}

// A bare name such as "save.json" has an empty parent, which open() would reject; "." names the
// same folder.
fs::path folder_of(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// write() may take fewer bytes than asked, so the loop drops what was written and goes on with the
// rest. The path serves only for the error message.
Status write_all(int fd, std::string_view bytes, const fs::path& shown) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return failure("cannot write", shown, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// A name no other writer uses: the pid tells processes apart, the counter tells calls apart, and
// O_EXCL skips over a file left behind by a crashed run with the same pid.
constexpr std::string_view kTemporaryMark = ".tmp-";

// The pid in a name ".<name>.tmp-<pid>-<n>" of create_temporary, or none for any other name.
std::optional<pid_t> temporary_owner(std::string_view name) {
    if (!name.starts_with('.'))
        return std::nullopt;
    // Searches from the end, because the target's own name may contain the mark. In
    // ".save.json.tmp-4321-7" the mark is at 10, the rest is "4321-7" and the result is 4321.
    const size_t mark = name.rfind(kTemporaryMark);
    // A mark at 1 would leave no name between the leading dot and the mark.
    if (mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid_text = rest.substr(0, dash);
    if (!digits(pid_text) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    // from_chars reports a number too large for pid_t as an error. Zero is refused because kill()
    // takes it to mean the caller's whole process group.
    if (std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid).ec != std::errc() ||
        pid <= 0)
        return std::nullopt;
    return pid;
}

// On success the caller owns the returned descriptor and has to rename or unlink the file named in
// temp. The file sits in the target's folder because rename() cannot cross file systems.
Result<int> create_temporary(const fs::path& path, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    std::string stem = path.filename().string();
    stem.insert(stem.begin(), '.');
    stem += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
    // Only a name already taken leads to another attempt, and each attempt takes a fresh counter
    // value; any other error ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder_of(path) / (stem + std::to_string(counter++));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return failure("cannot create", temp, errno);
    }
    return Error{"cannot create a temporary file next to " + path.string()};
}

// Makes a finished rename itself durable, since the new name is stored in the folder. A failure is
// only a warning: the file is already in place.
void sync_folder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot sync a folder (EINVAL); the rename is then as durable as they allow.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL)) {
        print_warning(failure("cannot sync folder", folder, errno).message);
    }
    if (fd >= 0)
        ::close(fd);
}

// Declared ahead because remove_contents() and remove_at() call each other.
Status remove_at(int parent_fd, const std::string& name, const fs::path& shown);

// Deletes everything in the folder open at folder_fd and closes it.
Status remove_contents(int folder_fd, const fs::path& shown) {
    // On success the stream owns folder_fd and closedir() closes it; on failure the descriptor is
    // still ours to close.
    DIR* folder = ::fdopendir(folder_fd);
    if (!folder) {
        int error_number = errno;
        ::close(folder_fd);
        return failure("cannot read folder", shown, error_number);
    }
    // Names first: removing entries while reading the folder may skip some.
    std::vector<std::string> names;
    // readdir() returns null both at the end and on an error, and only errno tells them apart, so
    // it has to start at 0.
    errno = 0;
    while (dirent* entry = ::readdir(folder)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    Status result;
    if (errno != 0)
        result = failure("cannot read folder", shown, errno);
    // Everything that can go goes; the first failure is the one reported.
    for (const std::string& name : names) {
        // Uses the stream's descriptor, so the stream must stay open until this loop is done.
        Status removed = remove_at(::dirfd(folder), name, shown / name);
        if (!removed && result)
            result = removed;
    }
    ::closedir(folder);
    return result;
}

// Works relative to the parent's descriptor with O_NOFOLLOW, so a folder swapped for a link between the
// check and the descent is refused instead of followed.
Status remove_at(int parent_fd, const std::string& name, const fs::path& shown) {
    struct stat info;
    if (::fstatat(parent_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // An entry that is already gone counts as removed, here and at the unlink below.
        return errno == ENOENT ? Status() : Status(failure("cannot inspect", shown, errno));
    }
    // The entry was inspected without following links, so a link to a folder is not entered: the
    // link is deleted and its target stays.
    if (S_ISDIR(info.st_mode)) {
        int fd = ::openat(parent_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return failure("cannot open folder", shown, errno);
        if (Status emptied = remove_contents(fd, shown); !emptied)
            return emptied;  // the folder is not empty, so it stays
    }
    // unlinkat() removes a folder only with AT_REMOVEDIR, and only once it is empty.
    if (::unlinkat(parent_fd, name.c_str(), S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0) != 0 &&
        errno != ENOENT) {
        return failure("cannot remove", shown, errno);
    }
    return {};
}

}  // namespace

// The caller owns the returned descriptor. The type is read from the open descriptor, not the
// path, so the file checked is the very one handed back.
Result<int> open_regular_file(const fs::path& path) {
    // Not blocking, so that a FIFO (which would wait for a writer) is seen and refused by what it is;
    // on a regular file the flag changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failure("cannot open", path, errno);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error_number = errno;
        ::close(fd);
        return failure("cannot inspect", path, error_number);
    }
    if (S_ISREG(info.st_mode))
        return fd;
    ::close(fd);
    if (S_ISDIR(info.st_mode))
        return failure("cannot read", path, EISDIR);
    return Error{"cannot read " + path.string() + ": not a regular file (a pipe or a device)"};
}

// max_bytes is enforced twice: on the reported size before anything is read, and on the bytes that
// really arrive. A file of exactly max_bytes is accepted.
Result<std::string> read_file(const fs::path& path, size_t max_bytes) {
    Result<int> opened = open_regular_file(path);
    if (!opened)
        return Error{opened.error()};
    const int fd = *opened;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error_number = errno;
        ::close(fd);
        return failure("cannot inspect", path, error_number);
    }
    // Closes the descriptor, so its result has to be returned at once.
    const auto too_big = [&] {
        ::close(fd);
        return Error{"cannot read " + path.string() + ": bigger than " + std::to_string(max_bytes) +
                     " bytes, which no such file of the game reaches"};
    };
    if (info.st_size > 0 && uint64_t(info.st_size) > max_bytes)
        return too_big();
    std::string data;
    if (info.st_size > 0)
        data.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    // Reads until read() returns 0; the reported size only serves to reserve memory, as the file
    // may have changed since.
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            int error_number = errno;
            ::close(fd);
            return failure("cannot read", path, error_number);
        }
        // A file that grows while it is read.
        if (size_t(got) > max_bytes - data.size())
            return too_big();
        // data never grows past max_bytes, so the subtraction in the check above cannot wrap. With
        // a limit of 10 and 8 bytes held, 2 more are kept and 3 are refused.
        data.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return data;
}

// The steps run in a fixed order: write, sync, close, rename, sync the folder. Until the rename
// the old file is untouched, and each step runs only if those before it succeeded, except close(),
// which always runs.
Status write_file_atomic(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename())
        return Error{"cannot write " + path.string() + ": not a file name"};
    fs::path temp;
    Result<int> created = create_temporary(path, temp);
    if (!created)
        return Error{created.error()};
    int fd = *created;
    Status result = write_all(fd, bytes, temp);
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (result && ::fsync(fd) != 0)
        result = failure("cannot sync", temp, errno);
    if (::close(fd) != 0 && result)
        result = failure("cannot close", temp, errno);
    if (result && ::rename(temp.c_str(), path.c_str()) != 0)
        result = failure("cannot replace", path, errno);
    // Every failure after the temporary was created ends here, a failed rename included, so the
    // temporary does not stay behind.
    if (!result) {
        ::unlink(temp.c_str());
        return result;
    }
    sync_folder(folder_of(path));
    return {};
}

// Returns how many files were deleted, subfolders included. A depth of 0 looks at this folder
// alone, and each level down uses up one.
int remove_stale_temporaries(const fs::path& folder, int depth) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return 0;  // no folder, no leftovers
    // Names are collected and the listing closed before anything is deleted or entered, so the
    // recursion holds no more than one folder open at a time.
    std::vector<std::string> stale;
    std::vector<std::string> folders;
    while (dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The pid is that of the process that made the file. While a process with that pid exists,
        // the file may still be in use and is kept.
        const std::optional<pid_t> pid = temporary_owner(name);
        // kill(pid, 0) asks whether the process exists; EPERM means it does, under another user.
        if (pid && ::kill(*pid, 0) != 0 && errno == ESRCH)
            stale.emplace_back(name);
        else if (depth > 0)
            folders.emplace_back(name);
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& name : stale) {
        const fs::path path = folder / name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;  // only plain files are ours
        if (::unlink(path.c_str()) == 0)
            ++removed;
        else
            print_warning(failure("cannot remove the leftover", path, errno).message);
    }
    for (const std::string& name : folders) {
        // The list also holds plain files, since the names alone do not tell them apart; lstat()
        // sorts them out here.
        struct stat info;
        const fs::path path = folder / name;
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))  // links are not followed
            removed += remove_stale_temporaries(path, depth - 1);
    }
    return removed;
}

Result<std::vector<DirEntry>> list_dir(const fs::path& path) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec)
        return failure("cannot list", path, ec);
    std::vector<DirEntry> entries;
    // A failed increment sets ec and turns the iterator into the end iterator, so the loop stops
    // and the error is picked up after it.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code type_ec;  // a broken link simply is no folder
        entries.push_back({it->path().filename().string(), it->is_directory(type_ec)});
    }
    if (ec)
        return failure("cannot list", path, ec);
    // The system lists entries in no particular order. Names compare by byte, so "B" comes before
    // "a".
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return entries;
}

// An existing file at the target is replaced without notice. Both paths have to be on the same
// file system, or rename() fails.
Status rename_path(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Error{"cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno)};
    }
    return {};
}

// Removes a file, a link or a whole folder; a path that does not exist counts as success. Links in
// the parent part are followed, but a link as the last component is itself removed.
Status remove_tree(const fs::path& path) {
    fs::path target = path;
    // The second condition ends the loop at "/", which has no file name and is its own parent; its
    // empty name is then refused below.
    while (!target.has_filename() && target.has_relative_path())
        target = target.parent_path();  // "a/b/" is "a/b"
    std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return Error{"refusing to remove " + path.string()};
    fs::path parent = folder_of(target);
    int parent_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd < 0)
        return errno == ENOENT ? Status() : Status(failure("cannot open folder", parent, errno));
    // The descriptor is only lent to remove_at(), which leaves it open, so it is closed here
    // whatever the result.
    Status result = remove_at(parent_fd, name, path);
    ::close(parent_fd);
    return result;
}

Status make_dirs(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        return failure("cannot create folder", path, ec);
    // Success is reported only when the path now leads to a folder; a link to one will do.
    if (!fs::is_directory(path, ec))
        return Error{"cannot create folder " + path.string() + ": not a folder"};
    return {};
}

// A path that cannot be inspected reads as absent, and so does a broken link, because exists()
// follows links.
bool path_exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace lk

#pragma once
// File operations for saves, settings and resources. Failures come back as an error text naming the
// path and the cause, for the caller to log with its context and fallback. Nothing here throws.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace lk {

struct DirEntry {
    std::string name;
    bool is_dir = false;  // follows a symbolic link, as opening the entry would

    bool operator==(const DirEntry&) const = default;
};

// Bigger than any save, settings file, level or table the game writes or ships: the readers of such files
// refuse a bigger one unread, so a hostile file cannot make loading take minutes or all memory.
inline constexpr size_t kMaxDataFileBytes = size_t(16) << 20;

// A descriptor open for reading on a regular file, for the caller to close. Anything else is refused with
// an error naming the file: a folder, a pipe or a device (a FIFO would block the reader for ever, a link
// to a device could give bytes without end). The open does not wait for a FIFO's writer.
Result<int> open_regular_file(const std::filesystem::path& path);

// The whole of a regular file of at most max_bytes, opened as open_regular_file opens it; a bigger one
// is refused unread.
Result<std::string> read_file(const std::filesystem::path& path, size_t max_bytes = kMaxDataFileBytes);

// Replaces the file's content at once: the bytes go to a new temporary file in the same folder, which is
// synced and renamed over the old file; then the folder is synced. A reader, or the file after a crash,
// has the old content or the new, never a mix. On failure the old file is untouched and the temporary
// file is gone. A failing folder sync after the rename only warns on the log: the new content is in place.
// The temporary file is named ".<name>.tmp-<pid>-<n>".
Status write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files of write_file_atomic that a killed process left in the folder, and in its
// sub-folders down to `depth` levels (links are not followed): those whose process is gone. Files of a
// running process (another copy of the game) stay. Returns how many went; failures are warned about.
int remove_stale_temporaries(const std::filesystem::path& folder, int depth = 0);

// The entries of a folder sorted by name (byte order), without "." and "..".
Result<std::vector<DirEntry>> list_dir(const std::filesystem::path& path);

Status rename_path(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes a file, a link or a folder with everything in it. Symbolic links are removed as links and never
// followed, also when one replaces a folder during the walk, so nothing outside the tree is touched.
// What cannot be removed is skipped and the rest still goes; the error names the first failure, and the
// path still exists afterwards. A missing path is no error; a path ending in "." or ".." or naming "/" is
// refused.
Status remove_tree(const std::filesystem::path& path);

// Creates the folder and its missing parents; an existing folder is fine.
Status make_dirs(const std::filesystem::path& path);

// Whether something can be opened at the path (a link counts by its target). Not named exists(), which
// would clash with std::filesystem::exists found through the path argument.
bool path_exists(const std::filesystem::path& path);

}  // namespace lk

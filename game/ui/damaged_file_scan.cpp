/*
 * Finds set-aside files by name alone, without opening them. A caller takes stamp_now at the start
 * of the run and later passes it to since, which searches the data folder and the folders directly
 * in it.
 */
#include "game/ui/damaged_file_scan.h"

#include <ctime>

#include "engine/io/file_ops.h"
#include "engine/io/paths.h"

namespace lk::game {

namespace {

constexpr std::string_view kMark = ".damaged-";
constexpr size_t kStampLength = 15;  // YYYYmmdd-HHMMSS
constexpr std::string_view kProblem = "文件已损坏，无法读取";

void scan_folder(const std::filesystem::path& folder, const std::string& since,
                 std::vector<DamagedFileScan::SetAside>& out, bool descend) {
    Result<std::vector<DirEntry>> entries = list_dir(folder);
    if (!entries)
        return;
    for (const DirEntry& entry : *entries) {
        if (entry.is_dir) {
            // Subfolders are entered with descend false, so the search stops one level down.
            if (descend)
                scan_folder(folder / entry.name, since, out, false);
            continue;
        }
        // The last mark counts, and a name that begins with it has no original name and is
        // skipped. In "a.json.damaged-YYYYmmdd-HHMMSS-2" the file is "a.json", and the "-2" falls
        // outside the 15 characters of the stamp.
        const size_t at = entry.name.rfind(kMark);
        if (at == std::string::npos || at == 0)
            continue;
        const std::string stamp = entry.name.substr(at + kMark.size(), kStampLength);
        // Stamps have a fixed width and run from year to second, so comparing them as text
        // compares the times.
        if (stamp.size() != kStampLength || stamp < since)
            continue;
        out.push_back({folder / entry.name.substr(0, at), std::string(kProblem), folder / entry.name});
    }
}

}  // namespace

std::string DamagedFileScan::stamp_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::vector<DamagedFileScan::SetAside> DamagedFileScan::since(const std::string& since) {
    std::vector<SetAside> found;
    Result<std::filesystem::path> folder = data_dir();
    if (!folder)
        return found;
    scan_folder(*folder, since, found, true);
    return found;
}

}  // namespace lk::game

/*
 * Keeps damaged player files by running both public operations through keep_aside, which picks an
 * unused name, applies a rename or a copy, then reports and lists the outcome. Two lists last for
 * the run: every attempt enters the first, and a failed one also enters the second, which is_held
 * searches. Clearing the first leaves the second alone, so a file stays held after its report was
 * shown.
 */
#include "game/core/damaged_file.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

std::string time_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::vector<DamagedFile::SetAside>& listed() {
    static std::vector<DamagedFile::SetAside> set_asides;
    return set_asides;
}

std::vector<fs::path>& held() {
    static std::vector<fs::path> files;
    return files;
}

// The readers' messages often start with the file's path or name, which the report already names.
std::string_view without_file_name(const fs::path& file, std::string_view problem) {
    // The full path is tried before the bare name, and only a name followed by ": " is cut:
    // "config.ini: bad line" gives "bad line", while "config.ini is empty" stays whole. The result
    // is a view into the caller's text, not into these temporary strings.
    for (const std::string& name : {file.string(), file.filename().string()}) {
        if (problem.starts_with(name) && problem.substr(name.size()).starts_with(": "))
            return problem.substr(name.size() + 2);
    }
    return problem;
}

fs::path free_name_beside(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + time_stamp();
    fs::path aside = base;
    std::error_code ec;
    // The stamp counts whole seconds, so a second file of the same second gets "-2", the next
    // "-3". symlink_status makes a dangling link count as taken; a failed query counts as free and
    // ends the loop.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

// The copy is written atomically, so a half-written copy never stands for the file.
Status copy_file(const fs::path& from, const fs::path& to) {
    Result<std::string> bytes = read_file(from);
    if (!bytes)
        return Error{bytes.error()};
    return write_file_atomic(to, *bytes);
}

// `done` and `kept` finish the report: "it could not be <done>", "the file is <kept> <aside>".
template <class Keep>
Result<fs::path> keep_aside(const fs::path& file, std::string_view problem, std::string_view done,
                            std::string_view kept_as, Keep keep) {
    const fs::path aside = free_name_beside(file);
    problem = without_file_name(file, problem);
    std::string report = file.string() + ": " + std::string(problem);
    if (Status kept = keep(file, aside); !kept) {
        print_error(report + "; it could not be " + std::string(done) + ": " + kept.error() +
                    "; it is not written over this run");
        listed().push_back({file, std::string(problem), {}});
        held().push_back(file);
        return Error{kept.error()};
    }
    print_error(report + "; the file is " + std::string(kept_as) + " " + aside.string());
    listed().push_back({file, std::string(problem), aside});
    return aside;
}

}  // namespace

Result<fs::path> DamagedFile::set_aside(const fs::path& file, std::string_view problem) {
    return keep_aside(file, problem, "set aside", "kept as", rename_path);
}

Result<fs::path> DamagedFile::copy_aside(const fs::path& file, std::string_view problem) {
    return keep_aside(file, problem, "copied aside", "copied to", copy_file);
}

bool DamagedFile::is_held(const fs::path& file) {
    // Paths are compared as written, without consulting the disk, so a save must ask with the same
    // spelling the loader reported.
    return std::find(held().begin(), held().end(), file) != held().end();
}

const std::vector<DamagedFile::SetAside>& DamagedFile::set_asides_this_run() {
    // This is the live list, not a copy: a later set-aside or the clearing changes what the caller
    // sees.
    return listed();
}

void DamagedFile::clear_set_asides_this_run() {
    listed().clear();
}

}  // namespace lk::game

/*
 * Decides which folders the program reads and writes, and turns names into paths below them. A
 * name first loses its scheme prefix, is then checked for a way out of the folder, and only
 * afterwards is joined to the data folder or looked up under the resource roots. Two process-wide
 * overrides come before the defaults; an empty one counts as none. Refused names are logged here,
 * while a resource that is merely not found is only returned as an error.
 */
#include "engine/io/paths.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace lk {

namespace {

// Set once at start-up (command line) or by tests; read from the main thread.
fs::path g_data_dir_override;
std::vector<fs::path> g_resource_roots_override;

constexpr std::string_view kUserPrefix = "user://";
constexpr std::string_view kResPrefix = "res://";

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Result<fs::path> data_dir_location() {
    if (!g_data_dir_override.empty())
        return g_data_dir_override;
    if (std::string dir = env("LAWNKEEPER_DATA_DIR"); !dir.empty())
        return fs::path(dir);
    // The base directory specification tells us to ignore a relative XDG_DATA_HOME.
    if (fs::path xdg = env("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "lawnkeeper";
    if (std::string home = env("HOME"); !home.empty())
        return fs::path(home) / ".local/share/lawnkeeper";
    return Error{"no data folder: neither HOME nor LAWNKEEPER_DATA_DIR is set"};
}

// Why a name could leave the folder it is resolved in, or empty when it cannot. Only "/" separates
// components here, so a backslash is an ordinary character of a file name.
std::string_view escape_reason(std::string_view name) {
    if (name.find('\0') != std::string_view::npos)
        return "contains a NUL character";
    if (!name.empty() && name.front() == '/')
        return "is absolute";
    // Compares whole components, so "a/../b" is refused while "a..b" passes. The last component
    // ends at the text's size; end + 1 then steps past it and ends the loop.
    for (size_t start = 0; start <= name.size();) {
        size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return "contains \"..\"";
        start = end + 1;
    }
    return {};
}

Status check_contained(std::string_view name, std::string_view what) {
    std::string_view reason = escape_reason(name);
    if (reason.empty())
        return {};
    std::string message =
        std::string(what) + " \"" + std::string(name) + "\" refused: it " + std::string(reason);
    print_error(message);
    return Error{message};
}

// Works on the text alone: "/b/build/bin" against "/b/build" gives "bin", "/b/other" gives
// "../other". An equal folder gives "." and counts as inside; an absolute path against a relative
// one gives an empty result and does not.
bool is_inside(const fs::path& path, const fs::path& folder) {
    fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

std::string strip_prefix(std::string_view name, std::string_view prefix) {
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    return std::string(name);
}

}  // namespace

Result<fs::path> data_dir() {
    Result<fs::path> dir = data_dir_location();
    if (!dir)
        return dir;
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (ec || !fs::is_directory(*dir, ec)) {
        return Error{"cannot create the data folder " + dir->string() + ": " +
                     (ec ? ec.message() : std::string("not a folder"))};
    }
    return dir;
}

void set_data_dir_override(fs::path path) {
    g_data_dir_override = std::move(path);
}

Result<fs::path> user_path(std::string_view name) {
    std::string relative = strip_prefix(name, kUserPrefix);
    if (Status ok = check_contained(relative, "user path"); !ok)
        return Error{ok.error()};
    Result<fs::path> dir = data_dir();
    if (!dir || relative.empty())
        return dir;
    return *dir / relative;
}

std::vector<fs::path> resource_roots_for(const fs::path& executable) {
    fs::path build_res = LAWNKEEPER_BUILD_RES;
    std::error_code ec;
    // is_inside() compares text, and the program path read from /proc/self/exe has its links
    // resolved, so the build folder is resolved as well.
    fs::path build_dir = fs::weakly_canonical(build_res.parent_path(), ec);
    if (ec)
        build_dir = build_res.parent_path().lexically_normal();
    fs::path exe_dir = executable.parent_path().lexically_normal();
    if (is_inside(exe_dir, build_dir))
        return {build_res, fs::path(LAWNKEEPER_SOURCE_RES)};
    return {(exe_dir / "../share/lawnkeeper/res").lexically_normal()};
}

const std::vector<fs::path>& resource_roots() {
    if (!g_resource_roots_override.empty())
        return g_resource_roots_override;
    // Worked out once, on the first call without an override; the override is tested on each call,
    // so it can be set and cleared later.
    static const std::vector<fs::path> roots = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec) {
            print_warning("cannot find the program's own path (" + ec.message() +
                          "); reading res/ of the build");
            return std::vector<fs::path>{LAWNKEEPER_BUILD_RES, LAWNKEEPER_SOURCE_RES};
        }
        return resource_roots_for(exe);
    }();
    return roots;
}

void set_resource_roots_override(std::vector<fs::path> roots) {
    g_resource_roots_override = std::move(roots);
}

Result<fs::path> resolve_resource(std::string_view name) {
    std::string relative = strip_prefix(name, kResPrefix);
    // An empty name would join to the root folder itself and be found.
    if (relative.empty()) {
        print_error("empty resource name refused");
        return Error{"empty resource name"};
    }
    if (Status ok = check_contained(relative, "resource path"); !ok)
        return Error{ok.error()};
    std::error_code ec;
    for (const fs::path& root : resource_roots()) {
        fs::path candidate = root / relative;
        // With the error code, a root that cannot be examined counts as not having the file, and
        // the next one is tried.
        if (fs::exists(candidate, ec))
            return candidate;
    }
    return Error{"resource not found: " + relative};
}

}  // namespace lk

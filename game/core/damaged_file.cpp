#include "game/core/damaged_file.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"

namespace lk::game {

namespace {

std::string time_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

Result<std::filesystem::path> DamagedFile::set_aside(const std::filesystem::path& file,
                                                     std::string_view problem) {
    const std::string base = file.string() + ".damaged-" + time_stamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    if (Status moved = rename_path(file, aside); !moved) {
        print_error(file.string() + ": " + std::string(problem) +
                    "; it could not be set aside: " + moved.error());
        return Error{moved.error()};
    }
    print_error(file.string() + ": " + std::string(problem) + "; the file is kept as " + aside.string());
    return aside;
}

}  // namespace lk::game

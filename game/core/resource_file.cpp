#include "game/core/resource_file.h"

#include "engine/io/file_ops.h"
#include "engine/io/paths.h"

namespace lk::game {

Result<std::string> read_resource_text(std::string_view name) {
    Result<std::filesystem::path> path = resolve_resource(name);
    if (!path)
        return Error{path.error()};
    return read_file(*path);
}

}  // namespace lk::game

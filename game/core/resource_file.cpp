/*
 * Resolves a resource name to a path, reads that file and, for JSON, parses its text; the first
 * step to fail ends the chain and its error is handed on.
 */
#include "game/core/resource_file.h"

#include "engine/io/file_ops.h"
#include "engine/io/json_io.h"
#include "engine/io/paths.h"

namespace lk::game {

Result<std::string> read_resource_text(std::string_view name) {
    Result<std::filesystem::path> path = resolve_resource(name);
    if (!path)
        return Error{path.error()};
    return read_file(*path, kMaxDataFileBytes);
}

Result<nlohmann::json> read_resource_json(std::string_view name) {
    Result<std::string> text = read_resource_text(name);
    if (!text)
        return Error{text.error()};
    return parse_json(*text, name);
}

}  // namespace lk::game

#pragma once
// The level checker behind `lawnkeeper --check-level FILE...`: reads each file as a level record (the
// same reading a battle would get) and prints one line per file to standard output, "ok: <file>" or
// "refused: <error>" where the error names the file, the key and the rule. Warnings (unknown keys) go
// to the log as usual. Needs no running services.
#include <string>
#include <vector>

namespace lk::game {

// 0 when every file is accepted, 1 when any is refused, 2 when no file is given.
int check_level_files(const std::vector<std::string>& files);

}  // namespace lk::game

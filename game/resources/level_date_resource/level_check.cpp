/*
 * Runs each named file through LevelDataCodec::load_file, prints the outcome and discards the
 * level itself.
 */
#include "game/resources/level_date_resource/level_check.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace lk::game {

int check_level_files(const std::vector<std::string>& files) {
    if (files.empty()) {
        print_error("--check-level wants one or more level files");
        return 2;
    }
    int status = 0;
    for (const std::string& file : files) {
        Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_file(file);
        if (level) {
            std::printf("ok: %s\n", file.c_str());
        } else {
            std::printf("refused: %s\n", level.error().c_str());
            // The loop goes on, so one run reports all refused files, and a later good file does
            // not reset the status.
            status = 1;
        }
    }
    std::fflush(stdout);
    return status;
}

}  // namespace lk::game

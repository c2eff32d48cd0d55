/*
 * Wraps LAWNKEEPER_VERSION, which the build must define when compiling this source.
 */
#include "game/core/game_info.h"

namespace lk::game {

std::string_view game_version() {
    return LAWNKEEPER_VERSION;
}

}  // namespace lk::game

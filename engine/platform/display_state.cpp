/*
 * Builds the one shared state on first use.
 */
#include "engine/platform/display_state.h"

namespace lk {

DisplayState& DisplayState::singleton() {
    static DisplayState state;
    return state;
}

}  // namespace lk

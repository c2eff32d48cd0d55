/*
 * Ends the waits on a signal, by destruction or on request, telling each listener through
 * signal_gone() that no emission will come.
 */
#include "engine/core/signal.h"

namespace lk {

SignalCore::~SignalCore() {
    if (!state_)
        return;
    for (EmitFrame* f = state_->emitting; f; f = f->outer)
        f->destroyed = true;
    // Taken out first, so remove_listener() calls during the loop cannot disturb it.
    auto listeners = std::move(state_->listeners);
    for (auto* l : listeners)
        l->signal_gone();
}

void SignalCore::cancel_listeners() {
    if (!state_ || state_->listeners.empty())
        return;
    auto listeners = std::move(state_->listeners);
    state_->listeners.clear();
    for (auto* l : listeners)
        l->signal_gone();
    resume_ready_tasks();
}

}  // namespace lk

#include "engine/core/signal.h"

namespace lk {

SignalCore::~SignalCore() {
    for (EmitFrame* f = emitting_; f; f = f->outer)
        f->destroyed = true;
    auto listeners = std::move(listeners_);
    for (auto* l : listeners)
        l->signal_gone();
}

void SignalCore::cancel_listeners() {
    if (listeners_.empty())
        return;
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto* l : listeners)
        l->signal_gone();
    resume_ready_tasks();
}

}  // namespace lk

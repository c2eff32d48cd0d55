#include "engine/core/signal.h"

namespace lk {

SignalCore::~SignalCore() {
    for (EmitFrame* f = emitting_; f; f = f->outer)
        f->destroyed = true;
    auto listeners = std::move(listeners_);
    for (auto* l : listeners)
        l->signal_gone();
}

}  // namespace lk

/*
 * Builds a list of steps from appended tweeners and plays it, spending each delta across as many
 * steps and loops as it covers. The setters return the tween for chaining and only record state;
 * step() does the work, starting the first step lazily on its first running call. Callbacks and
 * signal handlers run inside step() and may kill the tween, so valid_ is read again after them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"

namespace lk {

double IntervalTweener::step(double delta) {
    elapsed_ += delta;
    // A negative result means still running, so a finish that falls short by rounding reports 0.0
    // rather than the tiny negative difference.
    return tween_detail::reached(elapsed_, duration_) ? tween_detail::leftover(elapsed_, duration_) : -1.0;
}

double CallbackTweener::step(double delta) {
    elapsed_ += delta;
    if (!tween_detail::reached(elapsed_, delay_))
        return -1.0;
    // A freed target drops the call but not the delay, so later steps keep their timing.
    if (!has_target_ || target_.is_alive())
        fn_();
    return tween_detail::leftover(elapsed_, delay_);
}

IntervalTweener* Tween::tween_interval(double seconds) {
    return append(std::make_unique<IntervalTweener>(seconds));
}

CallbackTweener* Tween::tween_callback(std::function<void()> fn, const Object* target) {
    return append(std::make_unique<CallbackTweener>(target, std::move(fn)));
}

void Tween::add_tweener(std::unique_ptr<Tweener> tw) {
    // step() holds a reference into steps_ and indexes step_done_ by tweener, so neither list may
    // grow under it.
    LK_FAIL_COND(started_, "tweeners cannot be added to a tween that has started");
    // Adding A, then parallel() and B, then C gives the steps {A, B} and {C}. The very first
    // tweener opens a step whatever the flags say.
    if ((parallel_next_ || parallel_all_) && !steps_.empty()) {
        steps_.back().push_back(std::move(tw));
    } else {
        steps_.emplace_back().push_back(std::move(tw));
    }
    parallel_next_ = false;
}

Tween* Tween::parallel() {
    parallel_next_ = true;
    return this;
}

Tween* Tween::set_parallel(bool parallel) {
    parallel_all_ = parallel;
    return this;
}

Tween* Tween::chain() {
    parallel_all_ = false;
    parallel_next_ = false;
    return this;
}

Tween* Tween::set_loops(int loops) {
    // Negative counts become 0, which means endless.
    loops_ = std::max(0, loops);
    return this;
}

Tween* Tween::set_speed_scale(double scale) {
    speed_scale_ = std::max(0.0, scale);
    return this;
}

Tween* Tween::set_trans(TransitionType t) {
    default_trans_ = t;
    return this;
}

Tween* Tween::set_ease(EaseType e) {
    default_ease_ = e;
    return this;
}

Tween* Tween::set_process_mode(ProcessMode mode) {
    process_mode_ = mode;
    return this;
}

Tween* Tween::set_pause_mode(PauseMode mode) {
    pause_mode_ = mode;
    return this;
}

Tween* Tween::bind_node(const Node* node) {
    bound_ = node;
    // The weak reference is empty both when nothing was bound and when the node was freed; this
    // flag tells the two apart.
    has_bound_ = node != nullptr;
    return this;
}

void Tween::kill() {
    end();
    // The end they wait for will never come.
    finished.cancel_listeners();
}

void Tween::end() {
    valid_ = false;
    running_ = false;
}

bool Tween::can_process(bool tree_paused) const {
    switch (pause_mode_) {
        case PauseMode::Process:
            return true;
        case PauseMode::Stop:
            return !tree_paused;
        case PauseMode::Bound:
            break;
    }
    if (!has_bound_)
        return !tree_paused;
    const Node* node = bound_.get();
    return !node || node->can_process();  // a tween whose node is gone steps once more, to end
}

void Tween::start_step(size_t index) {
    // Runs again for every step of every loop, so tweeners marked done in the last loop are
    // stepped afresh.
    step_done_.assign(steps_[index].size(), false);
    for (auto& tw : steps_[index])
        tw->start();
}

bool Tween::step(double delta) {
    if (!valid_)
        return false;
    // Tested before running_, so a paused tween still ends when its node is gone.
    if (has_bound_ && !bound_.is_alive()) {
        kill();
        return false;
    }
    if (!running_)
        return true;
    if (!started_) {
        started_ = true;
        if (steps_.empty()) {
            print_error("a tween was started with nothing to animate; it ends");
            kill();
            return false;
        }
        start_step(0);
    }
    double rem = delta * speed_scale_;
    total_elapsed_ += rem;
    loop_elapsed_ += rem;
    for (;;) {
        auto& tweeners = steps_[current_];
        double leftover = std::numeric_limits<double>::max();
        bool all_done = true;
        for (size_t i = 0; i < tweeners.size(); ++i) {
            if (step_done_[i])
                continue;
            const double left = tweeners[i]->step(rem);
            if (!valid_)
                return false;  // a callback killed the tween
            if (left < 0.0) {
                all_done = false;
            } else {
                step_done_[i] = true;
                // The smallest remainder belongs to the tweener that ended last. With a delta of
                // 0.1, a step of 0.25 ends in the third call and hands 0.05 to the next step.
                leftover = std::min(leftover, left);
            }
        }
        if (!all_done)
            return true;
        if (leftover == std::numeric_limits<double>::max())
            leftover = rem;
        step_finished.emit(int(current_));
        if (!valid_)
            return false;
        rem = leftover;
        if (++current_ == steps_.size()) {
            ++loops_done_;
            loop_finished.emit(loops_done_ - 1);
            if (!valid_)
                return false;
            if (loops_ != 0 && loops_done_ >= loops_) {
                // Ended before the signal, so handlers of finished already see is_valid() as
                // false.
                end();
                finished.emit();
                return false;
            }
            // loop_elapsed_ less the unspent rem is the time this loop used: 0.3 received with
            // 0.05 left means 0.25. At zero, rem would never shrink and this for loop would not
            // exit.
            if (loops_ == 0 && loop_elapsed_ - rem <= 0.0) {
                print_error("an endless tween loop takes no time; the tween ends");
                kill();
                return false;
            }
            // The unspent time belongs to the new loop, which is about to receive it.
            loop_elapsed_ = rem;
            current_ = 0;
        }
        start_step(current_);
    }
}

Ref<Tween> create_tween(Node* node) {
    LK_FAIL_COND_V(!node || !node->tree(), {}, "a tween needs a node inside the tree");
    Ref<Tween> t = node->tree()->create_tween();
    t->bind_node(node);
    return t;
}

}  // namespace lk

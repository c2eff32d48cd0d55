#pragma once
// Tween: animates values over time through setters.
//
// A tween is a list of steps run one after another; each step holds tweeners that run side by side and
// ends when the longest ends. Appending a tweener starts a new step, unless parallel() was called just
// before or set_parallel(true) is on. The tree runs a tween from the step after it was made, in physics
// steps by default; time left over when a step ends flows into the next one, so a chain of 0.1 s
// tweeners ends exactly at the sum of their durations.
//
// A tween bound to a node follows that node's process mode and dies with it; an unbound one stops while
// the tree is paused unless its pause mode says Process. set_loops(0) loops forever (a loop that takes
// no time ends the tween with an error instead of hanging). kill() ends it without `finished`; a task
// awaiting `finished` then resumes as cancelled, as it does when the bound node is freed.
//
//   auto t = create_tween(node);
//   t->tween_property(node, &Node2D::position, &Node2D::set_position, Vector2{100, 0}, 0.5)
//       ->set_trans(TransitionType::Quad)->set_ease(EaseType::Out);
//   t->tween_callback([node] { node->queue_free(); });
//   co_await t->finished;
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/easing.h"

namespace lk {

class Tweener {
  public:
    virtual ~Tweener() = default;
    // Called when the tweener's step begins (again, on each loop).
    virtual void start() { elapsed_ = 0.0; }
    // Advances by delta. Returns the part of delta left over once it has ended, or a negative number
    // while it is still running.
    virtual double step(double delta) = 0;

  protected:
    double elapsed_ = 0.0;
};

namespace tween_detail {

// Sums of 1/60 s steps fall short of round durations by rounding; this much short counts as reached.
constexpr double kEpsilon = 1e-9;

inline bool reached(double elapsed, double duration) {
    return elapsed >= duration - kEpsilon;
}
inline double leftover(double elapsed, double duration) {
    return elapsed > duration ? elapsed - duration : 0.0;
}

template <class T>
T lerp(const T& a, const T& b, double w) {
    return a + (b - a) * w;
}
inline Color lerp(const Color& a, const Color& b, double w) {
    return a + (b - a) * float(w);
}

}  // namespace tween_detail

template <class T>
class PropertyTweener final : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTweener(const Object* target, Getter get, Setter set, T final_value, double duration)
        : target_(target),
          has_target_(target != nullptr),
          get_(std::move(get)),
          set_(std::move(set)),
          final_(final_value),
          duration_(duration) {}

    PropertyTweener* from(T value) {
        from_ = value;
        has_from_ = true;
        return this;
    }
    PropertyTweener* from_current() {
        has_from_ = false;
        return this;
    }
    // The final value is added to the value found at the start.
    PropertyTweener* as_relative() {
        relative_ = true;
        return this;
    }
    PropertyTweener* set_trans(TransitionType t) {
        trans_ = t;
        return this;
    }
    PropertyTweener* set_ease(EaseType e) {
        ease_ = e;
        return this;
    }
    PropertyTweener* set_delay(double seconds) {
        delay_ = seconds;
        return this;
    }

    void start() override {
        Tweener::start();
        started_ = false;
    }

    double step(double delta) override {
        if (has_target_ && !target_.is_alive())
            return delta;  // the object went away: nothing to animate
        elapsed_ += delta;
        if (!tween_detail::reached(elapsed_, delay_))
            return -1.0;
        if (!started_) {
            started_ = true;
            start_ = has_from_ ? from_ : get_();
            end_ = relative_ ? start_ + final_ : final_;
        }
        const double t = elapsed_ - delay_;
        if (tween_detail::reached(t, duration_)) {
            set_(end_);
            return tween_detail::leftover(t, duration_);
        }
        set_(tween_detail::lerp(start_, end_, ease(t / duration_, trans_, ease_)));
        return -1.0;
    }

  private:
    WeakRef<Object> target_;
    bool has_target_;
    Getter get_;
    Setter set_;
    T final_;
    T from_{};
    T start_{};
    T end_{};
    double duration_;
    double delay_ = 0.0;
    TransitionType trans_ = TransitionType::Linear;
    EaseType ease_ = EaseType::InOut;
    bool has_from_ = false;
    bool relative_ = false;
    bool started_ = false;
};

// Calls a function with values running from one end to the other.
template <class T>
class MethodTweener final : public Tweener {
  public:
    MethodTweener(const Object* target, std::function<void(const T&)> fn, T from, T to, double duration)
        : target_(target),
          has_target_(target != nullptr),
          fn_(std::move(fn)),
          from_(from),
          to_(to),
          duration_(duration) {}

    MethodTweener* set_trans(TransitionType t) {
        trans_ = t;
        return this;
    }
    MethodTweener* set_ease(EaseType e) {
        ease_ = e;
        return this;
    }

    double step(double delta) override {
        if (has_target_ && !target_.is_alive())
            return delta;
        elapsed_ += delta;
        if (tween_detail::reached(elapsed_, duration_)) {
            fn_(to_);
            return tween_detail::leftover(elapsed_, duration_);
        }
        fn_(tween_detail::lerp(from_, to_, ease(elapsed_ / duration_, trans_, ease_)));
        return -1.0;
    }

  private:
    WeakRef<Object> target_;
    bool has_target_;
    std::function<void(const T&)> fn_;
    T from_;
    T to_;
    double duration_;
    TransitionType trans_ = TransitionType::Linear;
    EaseType ease_ = EaseType::InOut;
};

class IntervalTweener final : public Tweener {
  public:
    explicit IntervalTweener(double duration) : duration_(duration) {}
    double step(double delta) override;

  private:
    double duration_;
};

class CallbackTweener final : public Tweener {
  public:
    CallbackTweener(const Object* target, std::function<void()> fn)
        : target_(target), fn_(std::move(fn)), has_target_(target != nullptr) {}
    CallbackTweener* set_delay(double seconds) {
        delay_ = seconds;
        return this;
    }
    double step(double delta) override;

  private:
    WeakRef<Object> target_;
    std::function<void()> fn_;
    double delay_ = 0.0;
    bool has_target_;
};

class Tween : public RefCounted {
  public:
    enum class ProcessMode { Physics, Idle };
    enum class PauseMode { Bound, Stop, Process };

    // Property tweens through a getter and a setter of obj.
    template <class O, class T, class Get, class Set>
    PropertyTweener<T>* tween_property(O* obj, Get get, Set set, T final_value, double duration) {
        auto tw = std::make_unique<PropertyTweener<T>>(
            obj, [obj, get] { return T((obj->*get)()); }, [obj, set](const T& v) { (obj->*set)(v); },
            final_value, duration);
        return append(std::move(tw));
    }
    // The same with any functions; target (may be null) ends the tweener when freed.
    template <class T>
    PropertyTweener<T>* tween_value(const Object* target, std::function<T()> get,
                                    std::function<void(const T&)> set, T final_value, double duration) {
        return append(std::make_unique<PropertyTweener<T>>(target, std::move(get), std::move(set),
                                                           final_value, duration));
    }
    template <class T>
    MethodTweener<T>* tween_method(const Object* target, std::function<void(const T&)> fn, T from, T to,
                                   double duration) {
        return append(std::make_unique<MethodTweener<T>>(target, std::move(fn), from, to, duration));
    }
    IntervalTweener* tween_interval(double seconds);
    // The callback is skipped once target (when given) is freed.
    CallbackTweener* tween_callback(std::function<void()> fn, const Object* target = nullptr);

    // The next tweener runs beside the previous one.
    Tween* parallel();
    // Every following tweener runs beside the previous one, until chain().
    Tween* set_parallel(bool parallel = true);
    Tween* chain();
    // 0 loops forever.
    Tween* set_loops(int loops = 0);
    Tween* set_speed_scale(double scale);
    Tween* set_trans(TransitionType t);
    Tween* set_ease(EaseType e);
    Tween* set_process_mode(ProcessMode mode);
    Tween* set_pause_mode(PauseMode mode);
    // Follows the node's process mode and dies with it.
    Tween* bind_node(const Node* node);

    void pause() { running_ = false; }
    void play() { running_ = true; }
    void kill();
    bool is_running() const { return running_ && valid_; }
    // False once finished or killed.
    bool is_valid() const { return valid_; }
    int loops_done() const { return loops_done_; }
    double speed_scale() const { return speed_scale_; }
    double elapsed_time() const { return total_elapsed_; }

    // Used by the tree.
    bool processes_in_physics() const { return process_mode_ == ProcessMode::Physics; }
    bool can_process(bool tree_paused) const;
    // Advances by delta of tree time (before speed_scale). Returns false once the tween has ended.
    bool step(double delta);

    Signal<> finished;
    Signal<int> step_finished;
    Signal<int> loop_finished;

  private:
    template <class TW>
    TW* append(std::unique_ptr<TW> tw) {
        if constexpr (requires { tw->set_trans(default_trans_); }) {
            tw->set_trans(default_trans_);
            tw->set_ease(default_ease_);
        }
        TW* raw = tw.get();
        add_tweener(std::move(tw));
        return raw;
    }
    void add_tweener(std::unique_ptr<Tweener> tw);
    void start_step(size_t index);
    // Ends without a word to the awaiting tasks.
    void end();

    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::vector<bool> step_done_;  // per tweener of the current step
    size_t current_ = 0;
    WeakRef<Node> bound_;
    bool has_bound_ = false;
    ProcessMode process_mode_ = ProcessMode::Physics;
    PauseMode pause_mode_ = PauseMode::Bound;
    TransitionType default_trans_ = TransitionType::Linear;
    EaseType default_ease_ = EaseType::InOut;
    double speed_scale_ = 1.0;
    double total_elapsed_ = 0.0;
    double loop_elapsed_ = 0.0;
    int loops_ = 1;
    int loops_done_ = 0;
    bool parallel_next_ = false;
    bool parallel_all_ = false;
    bool running_ = true;
    bool valid_ = true;
    bool started_ = false;
};

// A tween bound to node, run by node's tree. Null (with an error) when node is outside the tree.
Ref<Tween> create_tween(Node* node);

}  // namespace lk

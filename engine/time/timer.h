#pragma once
// Timer: counts wait_time down in physics steps (or drawn frames) and emits timeout.
//
// wait_time is the period; time_left is what remains of the current run. start(t) with t > 0 sets
// wait_time to t first, so a repeating timer keeps the new period. A repeating timer adds wait_time to
// time_left at each timeout, so it never drifts. A paused timer keeps time_left; a timer follows the
// tree's pause through its process mode like any node.
#include "engine/core/node.h"

namespace lk {

class Timer : public Node {
  public:
    enum class ProcessCallback { Physics, Idle };

    Timer() : Node("Timer") {}
    explicit Timer(std::string name) : Node(std::move(name)) {}

    double wait_time() const { return wait_time_; }
    // Refused (with an error) unless positive.
    void set_wait_time(double seconds);
    double time_left() const { return running_ ? time_left_ : 0.0; }
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    bool autostart() const { return autostart_; }
    void set_autostart(bool autostart) { autostart_ = autostart; }
    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }
    ProcessCallback process_callback() const { return callback_; }
    void set_process_callback(ProcessCallback callback);

    // Starts (or restarts) a run of wait_time, or of t when t > 0. Needs the tree.
    void start(double t = -1.0);
    void stop();
    bool is_stopped() const { return !running_; }

    Signal<> timeout;

    void _ready() override;
    void _physics_process(double delta) override;
    void _process(double delta) override;

  private:
    void tick(double delta);
    void set_active(bool active);

    double wait_time_ = 1.0;
    double time_left_ = 0.0;
    ProcessCallback callback_ = ProcessCallback::Physics;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool paused_ = false;
    bool running_ = false;
};

}  // namespace lk

#pragma once
// AnimationNodeOneShot: plays its main input (input 0) all the time and, when fired, its shot (input 1)
// once from the start on top of it, until the shot's clip ends, an abort, or a fade-out runs out.
//
// Parameters: "request" takes Request values as integers and is consumed by the next step (Fire while
// the shot plays starts it over); "active" (read only) tells whether the shot plays, fading included.
#include "engine/anim/animation_node.h"

namespace lk {

class AnimationNodeOneShot : public AnimationNode {
  public:
    enum class Request { None = 0, Fire = 1, Abort = 2, FadeOut = 3 };
    static constexpr int kMain = 0;
    static constexpr int kShot = 1;

    AnimationNodeOneShot() : AnimationNode(2) {}

    void request(Request r) { request_ = r; }
    bool is_active() const { return active_; }
    // How long a FadeOut request lets the shot go on, in seconds.
    double fadeout_time() const { return fadeout_time_; }
    void set_fadeout_time(double seconds) { fadeout_time_ = seconds < 0.0 ? 0.0 : seconds; }

    void restart(AnimationTree& tree) override;
    bool process(AnimationTree& tree, double delta) override;
    void reapply() override;
    bool ended() const override;
    bool set_parameter(std::string_view name, const Variant& value) override;
    Variant get_parameter(std::string_view name) const override;

  private:
    void end_shot();

    Request request_ = Request::None;
    double fadeout_time_ = 0.0;
    double fade_left_ = 0.0;
    bool active_ = false;
    bool fading_ = false;
};

}  // namespace lk

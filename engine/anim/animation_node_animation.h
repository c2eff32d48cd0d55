#pragma once
// AnimationNodeAnimation: plays one clip; the tree's finished notice fires when a clip that does not
// loop reaches its end.
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_node.h"
#include "engine/anim/animation_playback.h"

namespace lk {

class AnimationNodeAnimation : public AnimationNode {
  public:
    explicit AnimationNodeAnimation(Ref<AnimationClip> clip) : clip_(std::move(clip)) {}

    const Ref<AnimationClip>& clip() const { return clip_; }
    double position() const { return playback_.position(); }

    void restart(AnimationTree& tree) override;
    bool process(AnimationTree& tree, double delta) override;
    void reapply() override { playback_.reapply(); }
    bool ended() const override { return playback_.at_end(); }

  private:
    Ref<AnimationClip> clip_;
    AnimationPlayback playback_;
    bool started_ = false;
};

}  // namespace lk

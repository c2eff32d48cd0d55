#include "engine/anim/animation_node_animation.h"

#include "engine/anim/animation_tree.h"

namespace lk {

void AnimationNodeAnimation::restart(AnimationTree& tree) {
    started_ = true;
    playback_.start(clip_, tree.track_root(), 0.0, &tree);
}

bool AnimationNodeAnimation::process(AnimationTree& tree, double delta) {
    if (!started_)
        restart(tree);
    switch (playback_.advance(delta)) {
        case AnimationPlayback::Step::Interrupted:
            return false;
        case AnimationPlayback::Step::Ended:
            tree.report_finished(clip_->name());
            return true;
        case AnimationPlayback::Step::Idle:
        case AnimationPlayback::Step::Running:
            return true;
    }
    return true;
}

}  // namespace lk

/*
 * Hands out the stored origin speed, reporting an error while it is unset yet still returning -1,
 * and re-emits finished notices as the component's own signal.
 */
#include "game/character/components/anim_component_base.h"

#include "engine/core/log.h"

namespace lk::game {

double AnimComponentBase::get_animation_origin_speed() const {
    if (animation_origin_speed_ == kUnsetOriginSpeed)
        print_error("动画速度为-1");
    return animation_origin_speed_;
}

void AnimComponentBase::_on_animation_finished(const std::string& animation_name) {
    signal_animation_finished.emit(animation_name);
}

}  // namespace lk::game

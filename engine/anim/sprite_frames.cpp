/*
 * Stores named frame lists and answers lookups by scanning them in order. Lookups of a missing
 * animation give neutral values (speed 0, no loop, no frames, null) without an error, while the
 * adding methods report what they refuse.
 */
#include "engine/anim/sprite_frames.h"

#include <utility>

#include "engine/core/log.h"

namespace lk {

// The pointer leads into animations_, so adding an animation may invalidate it.
const SpriteFrames::Animation* SpriteFrames::find(std::string_view name) const {
    for (const Animation& a : animations_) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

SpriteFrames::Animation* SpriteFrames::find(std::string_view name) {
    // Casting const away is sound here because this overload runs only on a non-const object.
    return const_cast<Animation*>(std::as_const(*this).find(name));
}

void SpriteFrames::add_animation(std::string name, double fps, bool loop) {
    LK_FAIL_COND(has_animation(name), "sprite frames already hold \"" + name + "\"");
    animations_.push_back({std::move(name), fps < 0.0 ? 0.0 : fps, loop, {}});
}

void SpriteFrames::add_frame(std::string_view animation, std::string texture, double duration) {
    Animation* a = find(animation);
    LK_FAIL_COND(!a, "sprite frames hold no \"" + std::string(animation) + "\"");
    // The negated test refuses NaN along with zero and negative durations.
    LK_FAIL_COND(!(duration > 0.0), "a frame's duration must be positive");
    a->frames.push_back({std::move(texture), duration});
}

double SpriteFrames::animation_speed(std::string_view name) const {
    const Animation* a = find(name);
    return a ? a->fps : 0.0;
}

bool SpriteFrames::animation_loop(std::string_view name) const {
    const Animation* a = find(name);
    return a && a->loop;
}

int SpriteFrames::frame_count(std::string_view name) const {
    const Animation* a = find(name);
    return a ? int(a->frames.size()) : 0;
}

const SpriteFrames::Frame* SpriteFrames::frame(std::string_view name, int index) const {
    const Animation* a = find(name);
    // With three frames, indices 0 to 2 pass. Adding a frame to the same animation may invalidate
    // a pointer returned earlier.
    if (!a || index < 0 || index >= int(a->frames.size()))
        return nullptr;
    return &a->frames[size_t(index)];
}

}  // namespace lk

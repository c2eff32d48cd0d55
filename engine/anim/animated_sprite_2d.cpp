#include "engine/anim/animated_sprite_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk {

namespace {
constexpr double kEpsilon = 1e-9;
}  // namespace

void AnimatedSprite2D::set_sprite_frames(Ref<SpriteFrames> frames) {
    frames_ = std::move(frames);
    frame_ = 0;
    progress_ = 0.0;
}

void AnimatedSprite2D::set_animation(std::string_view name) {
    LK_FAIL_COND(!frames_ || !frames_->has_animation(name),
                 "sprite \"" + this->name() + "\" has no animation \"" + std::string(name) + "\"");
    animation_ = std::string(name);
    frame_ = 0;
    progress_ = 0.0;
}

void AnimatedSprite2D::play(std::string_view name) {
    if (!name.empty() && name != animation_) {
        set_animation(name);
        if (animation_ != name)
            return;
    }
    LK_FAIL_COND(!frames_ || !frames_->has_animation(animation_),
                 "sprite \"" + this->name() + "\" has no animation \"" + animation_ + "\"");
    const int last = frames_->frame_count(animation_) - 1;
    if (!frames_->animation_loop(animation_) && frame_ >= last && progress_ >= 1.0) {
        frame_ = 0;
        progress_ = 0.0;
    }
    set_playing(true);
}

void AnimatedSprite2D::stop() {
    set_playing(false);
    frame_ = 0;
    progress_ = 0.0;
}

void AnimatedSprite2D::pause() {
    set_playing(false);
}

void AnimatedSprite2D::set_playing(bool playing) {
    playing_ = playing;
    set_physics_process(playing);
}

void AnimatedSprite2D::set_frame(int frame) {
    const int count = frames_ ? frames_->frame_count(animation_) : 0;
    const int clamped = count == 0 ? 0 : std::clamp(frame, 0, count - 1);
    progress_ = 0.0;
    if (clamped == frame_)
        return;
    frame_ = clamped;
    frame_changed.emit();
}

void AnimatedSprite2D::set_speed_scale(double scale) {
    LK_FAIL_COND(!(scale >= 0.0), "a sprite's speed cannot be negative");
    speed_scale_ = scale;
}

const std::string& AnimatedSprite2D::current_texture() const {
    static const std::string kNone;
    const SpriteFrames::Frame* f = frames_ ? frames_->frame(animation_, frame_) : nullptr;
    return f ? f->texture : kNone;
}

void AnimatedSprite2D::advance(double delta) {
    if (!playing_ || !frames_)
        return;
    const int count = frames_->frame_count(animation_);
    double units = delta * frames_->animation_speed(animation_) * speed_scale_;
    if (count == 0 || units <= 0.0)
        return;
    const bool loop = frames_->animation_loop(animation_);
    const int start_frame = frame_;
    int loops = 0;
    bool finished = false;
    while (units > 0.0) {
        const double length = frames_->frame(animation_, frame_)->duration;
        const double left = (1.0 - progress_) * length;
        if (units < left - kEpsilon) {
            progress_ += units / length;
            break;
        }
        units -= left;
        progress_ = 0.0;
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (loop) {
            frame_ = 0;
            ++loops;
        } else {
            progress_ = 1.0;
            finished = true;
            break;
        }
    }
    if (finished)
        set_playing(false);
    // Handlers may free the sprite or change it: emit last, and stop once it is gone.
    const ObjectId self = id();
    if (frame_ != start_frame || loops > 0)
        frame_changed.emit();
    for (int i = 0; i < loops && Object::is_alive(self); ++i)
        animation_looped.emit();
    if (finished && Object::is_alive(self))
        animation_finished.emit();
}

void AnimatedSprite2D::_physics_process(double delta) {
    advance(delta);
}

bool AnimatedSprite2D::set_property(std::string_view name, const Variant& value) {
    if (name == "frame" && value.is_number()) {
        set_frame(int(value.to_int(frame_)));
    } else if (name == "animation" && value.get_string()) {
        set_animation(*value.get_string());
    } else if (name == "speed_scale" && value.is_number()) {
        set_speed_scale(value.to_real());
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant AnimatedSprite2D::get_property(std::string_view name) const {
    if (name == "frame")
        return frame_;
    if (name == "animation")
        return animation_;
    if (name == "speed_scale")
        return speed_scale_;
    return Node2D::get_property(name);
}

void AnimatedSprite2D::_draw(CanvasPainter& painter) const {
    const std::string& key = current_texture();
    if (key.empty())
        return;
    if (key != drawn_key_) {
        drawn_key_ = key;
        drawn_texture_ = TextureLibrary::singleton().load(key);
    }
    if (!drawn_texture_)
        return;
    painter.draw_texture(*drawn_texture_, drawn_texture_->size() * -0.5);
}

}  // namespace lk

#pragma once
// AnimatedSprite2D: shows the frames of one of its SpriteFrames' animations in turn, each frame's
// picture centred on the node.
//
// It advances in physics steps (game time) while playing, following its process mode. Each frame
// lasts duration / (fps × speed_scale) seconds. A looping animation wraps to its first frame and emits
// animation_looped; one that does not stops on its last frame and emits animation_finished.
// frame_changed is emitted once for each step in which the frame changed.
#include <string>
#include <string_view>

#include "engine/anim/sprite_frames.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture_2d.h"

namespace lk {

class AnimatedSprite2D : public Node2D {
  public:
    AnimatedSprite2D() : Node2D("AnimatedSprite2D") {}
    explicit AnimatedSprite2D(std::string name) : Node2D(std::move(name)) {}

    const Ref<SpriteFrames>& sprite_frames() const { return frames_; }
    void set_sprite_frames(Ref<SpriteFrames> frames);

    const std::string& animation() const { return animation_; }
    // Switches to another animation at its first frame; playing goes on. Unknown names are reported.
    void set_animation(std::string_view name);
    // Plays the named animation (or the current one) from where it is; one that finished starts over.
    void play(std::string_view name = {});
    // Stops and goes back to the first frame.
    void stop();
    void pause();
    bool is_playing() const { return playing_; }

    int frame() const { return frame_; }
    // Clamped to the animation's frames; progress within the frame starts over.
    void set_frame(int frame);
    // How far the current frame has run, from 0 to 1.
    double frame_progress() const { return progress_; }
    double speed_scale() const { return speed_scale_; }
    // Negative speeds are refused with an error.
    void set_speed_scale(double scale);

    // The current frame's texture key; empty when there is no frame.
    const std::string& current_texture() const;

    void advance(double delta);

    // animation, frame, speed_scale.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _physics_process(double delta) override;
    void _draw(CanvasPainter& painter) const override;

    Signal<> animation_finished;
    Signal<> animation_looped;
    Signal<> frame_changed;

  private:
    void set_playing(bool playing);

    Ref<SpriteFrames> frames_;
    // The picture of the frame drawn last, kept so drawing looks a texture up only when it changes.
    mutable std::string drawn_key_;
    mutable Ref<Texture2D> drawn_texture_;
    std::string animation_ = "default";
    int frame_ = 0;
    double progress_ = 0.0;
    double speed_scale_ = 1.0;
    bool playing_ = false;
};

}  // namespace lk

#pragma once
// SpriteFrames: named frame lists for AnimatedSprite2D, shared between sprites. Each animation has a
// speed in frames per second, a loop flag and frames; a frame is a texture key (the picture's path) and
// a relative duration (2 shows it twice as long).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace lk {

class SpriteFrames : public RefCounted {
  public:
    struct Frame {
        std::string texture;
        double duration;
    };

    // A second animation of the same name is refused with an error; a speed below 0 counts as 0.
    void add_animation(std::string name, double fps = 5.0, bool loop = true);
    // Refused (with an error) for an unknown animation or a duration that is not positive.
    void add_frame(std::string_view animation, std::string texture, double duration = 1.0);

    bool has_animation(std::string_view name) const { return find(name) != nullptr; }
    double animation_speed(std::string_view name) const;
    bool animation_loop(std::string_view name) const;
    int frame_count(std::string_view name) const;
    // Null when the animation or the frame does not exist.
    const Frame* frame(std::string_view name, int index) const;

  private:
    struct Animation {
        std::string name;
        double fps;
        bool loop;
        std::vector<Frame> frames;
    };
    const Animation* find(std::string_view name) const;
    Animation* find(std::string_view name);

    std::vector<Animation> animations_;
};

}  // namespace lk

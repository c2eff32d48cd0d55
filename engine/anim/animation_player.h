#pragma once
// AnimationPlayer: plays named clips onto the nodes under its root node (by default its parent).
//
// It advances in physics steps (game time) by default, so it follows its process mode and the tree's
// pause and time scale like any node; Idle advances it by drawn frames instead, Manual only through
// advance(). speed_scale multiplies the step (0 holds the pose; negative speeds are refused).
//
// play(name) starts a clip from its beginning; playing the clip that is already playing (or paused)
// goes on from where it is, and a clip that has ended starts again. play(name, from) always starts
// at from. A clip that does not loop stops at its end, keeps its last pose and emits
// animation_finished(name); looping clips never do. stop() rewinds without a notice, pause() keeps the
// position. See AnimationPlayback for when method keys fire.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_playback.h"
#include "engine/core/node.h"

namespace lk {

class AnimationPlayer : public Node {
  public:
    enum class ProcessCallback { Physics, Idle, Manual };

    AnimationPlayer() : Node("AnimationPlayer") {}
    explicit AnimationPlayer(std::string name) : Node(std::move(name)) {}

    // The library. A second clip under the same name replaces the first.
    void add_animation(std::string name, Ref<AnimationClip> clip);
    bool has_animation(std::string_view name) const { return find(name) != nullptr; }
    Ref<AnimationClip> get_animation(std::string_view name) const;

    // An unknown name is reported and changes nothing. An empty name means the assigned clip.
    void play(std::string_view name = {}, double from = -1.0);
    void stop();
    void pause();
    bool is_playing() const { return playing_; }
    // The clip playing or paused; empty once stopped or ended.
    const std::string& current_animation() const;
    // The clip last played, kept after it ends or stops.
    const std::string& assigned_animation() const { return assigned_; }
    double current_animation_position() const { return playback_.position(); }
    double current_animation_length() const { return playback_.length(); }

    double speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale);
    // Path from this player to the node the tracks' paths start from.
    const std::string& root_node() const { return root_node_; }
    void set_root_node(std::string path) { root_node_ = std::move(path); }
    ProcessCallback process_callback() const { return callback_; }
    void set_process_callback(ProcessCallback callback);

    // Advances the playing clip by delta seconds times speed_scale.
    void advance(double delta);
    // How far the clip's root-motion track moved in the last advance.
    Vector2 root_motion_delta() const { return playback_.root_motion_delta(); }

    // speed_scale; current_animation (setting it plays that clip, or stops for "").
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _physics_process(double delta) override;
    void _process(double delta) override;

    Signal<std::string> animation_finished;

  private:
    const Ref<AnimationClip>* find(std::string_view name) const;
    void set_playing(bool playing);

    std::vector<std::pair<std::string, Ref<AnimationClip>>> library_;
    AnimationPlayback playback_;
    std::string assigned_;
    std::string root_node_ = "..";
    double speed_scale_ = 1.0;
    ProcessCallback callback_ = ProcessCallback::Physics;
    bool playing_ = false;
};

}  // namespace lk

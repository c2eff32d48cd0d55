#pragma once
// AnimationPlayback: one clip playing onto the nodes under a root node. Used by AnimationPlayer and
// by the clip nodes of an AnimationTree; it has no clock of its own.
//
// advance(delta) moves the play head forward by delta seconds of clip time. Every method key the head
// crosses is called exactly once, in time order: the window of one advance runs from where the last
// one stopped (the start time itself included after start) up to the new position, across as many
// loop wraps as the step covers; a key at the very end of the clip fires on reaching it. Value tracks
// are then applied at the new position; a track that does not interpolate sets its property only when
// its key changes (reapply() forces it, after something else has set those properties).
//
// Method keys may do anything, even free the owner or start another clip: advance then stops at once
// and reports Interrupted without touching anything (the playback may be gone).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/node.h"
#include "engine/render/item_placement.h"

namespace lk {

class AnimationPlayback {
  public:
    enum class Step {
        Running,      // still playing
        Ended,        // a clip that does not loop reached its end in this advance
        Idle,         // nothing to play, or already at the end
        Interrupted,  // a method key freed the owner or restarted the playback
    };

    // Binds the clip's tracks to the nodes under root, puts the head at from (clamped to the clip) and
    // applies the values there. guard is the object whose death interrupts an advance (the owner).
    // A track whose node is missing is reported and skipped.
    void start(Ref<AnimationClip> clip, Node* root, double from, const Object* guard);
    void clear();

    bool has_clip() const { return bool(clip_); }
    const Ref<AnimationClip>& clip() const { return clip_; }
    double position() const { return position_; }
    double length() const { return clip_ ? clip_->length() : 0.0; }
    bool at_end() const { return ended_; }

    Step advance(double delta);
    void reapply();
    // How far the head moved along the clip's root-motion track in the last advance.
    Vector2 root_motion_delta() const { return root_motion_delta_; }

  private:
    // Calls the method keys with time in [from, to) (to included when include_to); false if interrupted.
    bool fire_keys(double from, double to, bool include_to);
    void apply_values(bool force);

    // How a value track sets its property: the placement of a 2D node directly (the same setters its
    // set_property calls, without the search by name), anything else by name.
    enum class Setter : uint8_t { ByName, Position, Rotation, Scale };
    static Setter setter_for(const Node* target, const std::string& property);

    // A value track's node as bound.
    struct BoundValue {
        ObjectId target;
        Node* node = nullptr;  // the same, read only while rig_unchanged()
        // The 2D node's placement record when the setter is not by name: written without reading the
        // node, which from_id shows alive.
        ItemPlacement* placement = nullptr;
        Setter setter = Setter::ByName;
        // The setter takes its values from the clip's curve of the track (a curve of the setter's kind).
        bool from_curve = false;
    };
    // Where the head stands on a value track.
    struct TrackHead {
        size_t next_key = 0;   // where the first key after the head was found last
        int applied_key = -1;  // the key last set (-1: none)
        bool refused = false;  // its node refused the value (reported once)
    };

    // A track set from its curve (false when the clip has no curve for it now), and one set from its
    // Variant keys.
    bool apply_curve(size_t track, bool force);
    void apply_keys(size_t track, Node* target, bool force);
    void set_value(size_t track, Node* target, const Variant& value);
    // Sets a position, rotation or scale track's value w of the way from a to b directly; false when
    // the track or the values are of another kind.
    bool set_placement(size_t track, const Variant& a, const Variant& b, double w);

    // Whether the tracks' nodes bound last still stand for clip_ under root.
    bool bindings_hold(const Node* root) const { return holds(bound_, root); }
    void bind(Node* root);
    // The last binding found every node and the root still stands in the shape it had then.
    bool rig_unchanged() const;

    // The nodes a clip's tracks were found at under a root, and how each value track sets them.
    struct Binding {
        // The clip, root and root's structure_version() of a binding that found every node; clip is
        // null for one that did not, which is never used again.
        Ref<AnimationClip> clip;
        ObjectId root;
        uint64_t version = 0;
        std::vector<BoundValue> values;  // per value track
        std::vector<ObjectId> method_targets;
    };
    // A rig switches among a few clips (idle, shoot, walk, eat): their bindings are kept to be found
    // again while the rig keeps its shape.
    static constexpr size_t kKeptBindings = 3;
    bool holds(const Binding& binding, const Node* root) const;
    // Makes a kept binding for clip_ under root the current one; false when none holds.
    bool take_kept(const Node* root);

    Ref<AnimationClip> clip_;
    Binding bound_;
    std::vector<Binding> kept_;
    std::vector<TrackHead> heads_;  // per value track
    ObjectId guard_;
    uint64_t generation_ = 0;
    double position_ = 0.0;
    double window_from_ = 0.0;  // where the next advance's key window begins
    bool ended_ = false;
    Vector2 root_motion_delta_{};
};

}  // namespace lk

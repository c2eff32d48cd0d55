#include "engine/anim/animation_playback.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/node_2d.h"

namespace lk {

namespace {

// Sums of 1/60 s steps miss round times by rounding; a key this close ahead of the head counts as
// reached, and the next window starts just as far ahead, so no key fires twice.
constexpr double kEpsilon = 1e-9;

bool interpolates(const Variant& a, const Variant& b) {
    return a.type() == b.type() && (a.type() == Variant::Type::Real || a.type() == Variant::Type::Vector2 ||
                                    a.type() == Variant::Type::Color);
}

Variant lerp(const Variant& a, const Variant& b, double w) {
    switch (a.type()) {
        case Variant::Type::Real:
            return *a.get_real() + (*b.get_real() - *a.get_real()) * w;
        case Variant::Type::Vector2:
            return *a.get_vector2() + (*b.get_vector2() - *a.get_vector2()) * w;
        default:
            return *a.get_color() + (*b.get_color() - *a.get_color()) * float(w);
    }
}

// The index of the first key after the head at `at`, which cursor then holds. The head mostly moves
// forward a little: step on from where it was found last, and search afresh only when it went back (a
// loop, a restart).
template <class Key>
size_t next_key(const std::vector<Key>& keys, double at, size_t& cursor) {
    size_t k = std::min(cursor, keys.size());
    if (k > 0 && !(keys[k - 1].time <= at)) {
        k = size_t(std::upper_bound(keys.begin(), keys.end(), at,
                                    [](double t, const Key& key) { return t < key.time; }) -
                   keys.begin());
    } else {
        while (k < keys.size() && !(at < keys[k].time))
            ++k;
    }
    cursor = k;
    return k;
}

Node* resolve(Node* root, const std::string& path) {
    return path.empty() || path == "." ? root : root->get_node(path);
}

}  // namespace

void AnimationPlayback::start(Ref<AnimationClip> clip, Node* root, double from, const Object* guard) {
    ++generation_;
    clip_ = std::move(clip);
    guard_ = guard ? guard->id() : ObjectId{};
    ended_ = false;
    root_motion_delta_ = {};
    if (!clip_) {
        bound_.clip.reset();
        return;
    }
    if (!bindings_hold(root) && !take_kept(root)) {
        if (bound_.clip) {
            if (kept_.size() == kKeptBindings)
                kept_.erase(kept_.begin());
            kept_.push_back(std::move(bound_));
            bound_ = Binding{};
        }
        bind(root);
    }
    heads_.assign(clip_->value_tracks().size(), TrackHead{});
    position_ = std::clamp(from, 0.0, clip_->length());
    window_from_ = position_;
    apply_values(true);
}

bool AnimationPlayback::holds(const Binding& binding, const Node* root) const {
    return binding.clip == clip_ && root && root->id() == binding.root &&
           root->structure_version() == binding.version &&
           binding.values.size() == clip_->value_tracks().size() &&
           binding.method_targets.size() == clip_->method_tracks().size();
}

bool AnimationPlayback::take_kept(const Node* root) {
    for (Binding& kept : kept_) {
        if (holds(kept, root)) {
            std::swap(kept, bound_);
            return true;
        }
    }
    return false;
}

bool AnimationPlayback::rig_unchanged() const {
    if (bound_.clip != clip_)
        return false;
    const auto* root = static_cast<const Node*>(Object::from_id(bound_.root));
    return root && root->structure_version() == bound_.version;
}

void AnimationPlayback::bind(Node* root) {
    bound_.values.clear();
    bound_.method_targets.clear();
    bool whole = root != nullptr;
    auto find_path = [&](const std::string& path) {
        Node* target = root ? resolve(root, path) : nullptr;
        if (!target) {
            print_error("animation \"" + clip_->name() + "\": no node at \"" + path + "\"" +
                        (root ? " under \"" + root->name() + "\"" : std::string(" (no root node)")));
            whole = false;
        }
        // Only paths down the root's own subtree are sure to name the same nodes while it keeps its shape.
        if (path.starts_with('/') || path.find("..") != std::string::npos ||
            path.find('%') != std::string::npos)
            whole = false;
        return target;
    };
    const auto& tracks = clip_->value_tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        BoundValue& bound = bound_.values.emplace_back();
        Node* target = find_path(tracks[i].path);
        if (!target)
            continue;
        bound.target = target->id();
        bound.node = target;
        bound.setter = setter_for(target, tracks[i].property);
        if (bound.setter == Setter::ByName)
            continue;
        bound.placement = &static_cast<Node2D*>(target)->placement();
        const AnimationClip::CurveKind kind = clip_->curves()[i].kind;
        bound.from_curve = kind == (bound.setter == Setter::Rotation ? AnimationClip::CurveKind::Real
                                                                     : AnimationClip::CurveKind::Vector2);
    }
    for (const auto& t : clip_->method_tracks()) {
        Node* target = find_path(t.path);
        bound_.method_targets.push_back(target ? target->id() : ObjectId{});
    }
    // A clip started again on the same rig (a walk that ends and starts over) keeps these, unless a
    // node was missing, so the report comes again as before.
    if (whole) {
        bound_.clip = clip_;
        bound_.root = root->id();
        bound_.version = root->structure_version();
    } else {
        bound_.clip.reset();
    }
}

void AnimationPlayback::clear() {
    ++generation_;
    clip_.reset();
    position_ = 0.0;
    ended_ = false;
    root_motion_delta_ = {};
}

AnimationPlayback::Step AnimationPlayback::advance(double delta) {
    if (!clip_ || ended_)
        return Step::Idle;
    root_motion_delta_ = {};
    if (delta <= 0.0)
        return Step::Running;  // speed 0 holds the pose

    // The clip stays alive through the calls even if the playback is restarted meanwhile.
    const Ref<AnimationClip> clip = clip_;
    const double length = clip->length();
    // Most clips have no method keys or no root motion: those steps skip the search.
    const bool keyed = !clip->method_events().empty();
    const bool rooted = clip->has_root_motion();
    Vector2 moved{};
    double remaining = delta;
    for (;;) {
        const double end = position_ + remaining;
        if (end < length - kEpsilon) {
            if (keyed && !fire_keys(window_from_, end + kEpsilon, false))
                return Step::Interrupted;
            if (rooted)
                moved += clip->root_motion_at(end) - clip->root_motion_at(position_);
            position_ = end;
            window_from_ = end + kEpsilon;
            break;
        }
        if (keyed && !fire_keys(window_from_, length, true))
            return Step::Interrupted;
        if (rooted)
            moved += clip->root_motion_at(length) - clip->root_motion_at(position_);
        if (!clip->loop()) {
            position_ = length;
            ended_ = true;
            break;
        }
        remaining = std::max(0.0, end - length);
        position_ = 0.0;
        window_from_ = 0.0;
    }
    root_motion_delta_ = moved;
    apply_values(false);
    return ended_ ? Step::Ended : Step::Running;
}

bool AnimationPlayback::fire_keys(double from, double to, bool include_to) {
    const auto& events = clip_->method_events();
    auto first = std::lower_bound(events.begin(), events.end(), from,
                                  [](const AnimationClip::MethodEvent& e, double t) { return e.time < t; });
    if (first == events.end() || first->time > to || (!include_to && first->time >= to))
        return true;
    const Ref<AnimationClip> clip = clip_;
    const uint64_t generation = generation_;
    const ObjectId guard = guard_;
    const bool guarded = !guard.is_null();
    for (size_t i = size_t(first - events.begin()); i < events.size(); ++i) {
        const AnimationClip::MethodEvent& e = events[i];
        if (e.time > to || (!include_to && e.time >= to))
            break;
        auto* target = static_cast<Node*>(Object::from_id(bound_.method_targets[size_t(e.track)]));
        if (!target)
            continue;
        const AnimationClip::MethodKey& key = clip->method_tracks()[size_t(e.track)].keys[size_t(e.key)];
        target->call(key.method, key.args);
        if ((guarded && !Object::is_alive(guard)) || generation_ != generation)
            return false;
    }
    return true;
}

void AnimationPlayback::apply_values(bool force) {
    const size_t n = clip_->value_tracks().size();
    const auto& curves = clip_->curves();
    // A rig's records and its clips' keys lie near each other but not in the cache: ask for a few
    // tracks' ahead (a curve's keys where its head stood at the last step).
    constexpr size_t kAhead = 4;
    // While the rig keeps the shape it was bound in, every bound node is alive where it was found.
    bool unchanged = rig_unchanged();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const BoundValue& ahead = bound_.values[i + kAhead];
            if (ahead.placement)
                ahead.placement->prefetch_parts();
            const std::vector<AnimationClip::CurveKey>& keys = curves[i + kAhead].keys;
            const size_t k = heads_[i + kAhead].next_key;
            if (ahead.from_curve && k > 0 && k <= keys.size())
                __builtin_prefetch(&keys[k - 1]);
        }
        const BoundValue& bound = bound_.values[i];
        Node* target = unchanged ? bound.node : static_cast<Node*>(Object::from_id(bound.target));
        if (!target)
            continue;
        if (bound.from_curve && apply_curve(i, force))
            continue;
        // A property set by name may run handlers that change the rig.
        if (bound.setter == Setter::ByName)
            unchanged = false;
        apply_keys(i, target, force);
    }
}

bool AnimationPlayback::apply_curve(size_t track, bool force) {
    // The same steps as apply_keys(), on plain numbers.
    const AnimationClip::Curve& curve = clip_->curves()[track];
    // A key of another kind added to the clip since it was bound leaves no curve.
    if (curve.kind == AnimationClip::CurveKind::None)
        return false;
    const std::vector<AnimationClip::CurveKey>& keys = curve.keys;
    const BoundValue& bound = bound_.values[track];
    TrackHead& head = heads_[track];
    const size_t next = next_key(keys, position_ + kEpsilon, head.next_key);
    const int key = std::max(0, int(next) - 1);
    const AnimationClip::CurveKey& a = keys[size_t(key)];
    Vector2 value;
    if (clip_->value_tracks()[track].interpolation == AnimationClip::Interpolation::Linear &&
        next != keys.size() && next != 0) {
        const AnimationClip::CurveKey& b = keys[next];
        const double w = std::max(0.0, position_ - a.time) / (b.time - a.time);
        value = a.value + (b.value - a.value) * w;
        head.applied_key = -1;
    } else if (force || head.applied_key != key) {
        value = a.value;
        head.applied_key = key;
    } else {
        return true;
    }
    switch (bound.setter) {
        case Setter::Position:
            Node2D::set_position_of(*bound.placement, value);
            break;
        case Setter::Rotation:
            Node2D::set_rotation_of(*bound.placement, value.x);
            break;
        case Setter::Scale:
            Node2D::set_scale_of(*bound.placement, value);
            break;
        case Setter::ByName:
            break;
    }
    return true;
}

void AnimationPlayback::apply_keys(size_t track, Node* target, bool force) {
    const AnimationClip::ValueTrack& t = clip_->value_tracks()[track];
    if (t.keys.empty())
        return;
    TrackHead& head = heads_[track];
    // A key the head has reached within rounding counts as reached, as for method keys.
    const auto next = t.keys.begin() + std::ptrdiff_t(next_key(t.keys, position_ + kEpsilon, head.next_key));
    const int key = std::max(0, int(next - t.keys.begin()) - 1);
    const AnimationClip::ValueKey& a = t.keys[size_t(key)];
    if (t.interpolation == AnimationClip::Interpolation::Linear && next != t.keys.end() &&
        next != t.keys.begin() && interpolates(a.value, next->value)) {
        const double w = std::max(0.0, position_ - a.time) / (next->time - a.time);
        if (!set_placement(track, a.value, next->value, w))
            set_value(track, target, lerp(a.value, next->value, w));
        head.applied_key = -1;
    } else if (force || head.applied_key != key) {
        set_value(track, target, a.value);
        head.applied_key = key;
    }
}

bool AnimationPlayback::set_placement(size_t track, const Variant& a, const Variant& b, double w) {
    // The placement of a 2D node between two keys, worked out as lerp() does, without a Variant.
    switch (bound_.values[track].setter) {
        case Setter::Position:
        case Setter::Scale:
            if (const Vector2* from = a.get_vector2(), *to = b.get_vector2(); from && to) {
                const Vector2 v = *from + (*to - *from) * w;
                if (bound_.values[track].setter == Setter::Position)
                    Node2D::set_position_of(*bound_.values[track].placement, v);
                else
                    Node2D::set_scale_of(*bound_.values[track].placement, v);
                return true;
            }
            return false;
        case Setter::Rotation:
            if (const double* from = a.get_real(), *to = b.get_real(); from && to) {
                Node2D::set_rotation_of(*bound_.values[track].placement, *from + (*to - *from) * w);
                return true;
            }
            return false;
        case Setter::ByName:
            return false;
    }
    return false;
}

AnimationPlayback::Setter AnimationPlayback::setter_for(const Node* target, const std::string& property) {
    if (!dynamic_cast<const Node2D*>(target))
        return Setter::ByName;
    if (property == "position")
        return Setter::Position;
    if (property == "rotation")
        return Setter::Rotation;
    if (property == "scale")
        return Setter::Scale;
    return Setter::ByName;
}

void AnimationPlayback::set_value(size_t track, Node* target, const Variant& value) {
    switch (bound_.values[track].setter) {
        case Setter::Position:
            if (const Vector2* v = value.get_vector2()) {
                Node2D::set_position_of(*bound_.values[track].placement, *v);
                return;
            }
            break;
        case Setter::Rotation:
            if (value.is_number()) {
                Node2D::set_rotation_of(*bound_.values[track].placement, value.to_real());
                return;
            }
            break;
        case Setter::Scale:
            if (const Vector2* v = value.get_vector2()) {
                Node2D::set_scale_of(*bound_.values[track].placement, *v);
                return;
            }
            break;
        case Setter::ByName:
            break;
    }
    if (target->set_property(clip_->value_tracks()[track].property, value) || heads_[track].refused)
        return;
    heads_[track].refused = true;
    print_error("animation \"" + clip_->name() + "\": node \"" + target->name() + "\" refused " +
                clip_->value_tracks()[track].property + " = " + value.to_string());
}

void AnimationPlayback::reapply() {
    if (clip_)
        apply_values(true);
}

}  // namespace lk

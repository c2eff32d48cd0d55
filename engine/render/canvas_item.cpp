/*
 * Works out global transforms lazily on placement records, and keeps beside them a tree of the
 * records that have transform listeners at or below them. A move stamps its record and queues the
 * nearest listeners; a later read walks up the parents and recomputes what is out of date, while
 * tell_transform_listeners runs the queued callbacks. Listener counts, links and the told queue
 * must agree at every attach, detach and destruction, so those steps run in a fixed order. The
 * rest resolves visibility, colour, z, material and layer by walking up the ancestors.
 */
#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

// Starts at 1 and is shared by all items, so 0 is free to mean "no parent" and two computations
// never carry the same stamp.
uint64_t next_global_stamp() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

const Transform2D& CanvasItem::global_of(ItemPlacement& p) {
    if (p.read_in_epoch == transform_epoch_)
        return p.global;
    p.read_in_epoch = transform_epoch_;
    if (!p.parent) {
        // With no parent to compare against, only the item's own change can make the global
        // transform stale.
        if (p.parent_stamp == ItemPlacement::kLocalChanged) {
            p.global = p.fresh_local();
            p.global_stamp = next_global_stamp();
            p.parent_stamp = 0;
        }
        return p.global;
    }
    // The parent is brought up to date first, because that may give it a new stamp. If this record
    // noted 5 and the parent now recomputes as 9, 5 != 9 makes this one recompute too; if the
    // parent keeps 5, the stored global stands.
    const Transform2D& above = global_of(*p.parent);
    // A changed local transform's sentinel never equals a stamp.
    if (p.parent_stamp != p.parent->global_stamp) {
        p.global = above * p.fresh_local();
        p.global_stamp = next_global_stamp();
        p.parent_stamp = p.parent->global_stamp;
    }
    return p.global;
}

// The record goes back last: the queue, the parent's list and the children's parent pointers must
// all have let go of it before it can be released.
CanvasItem::~CanvasItem() {
    if (placement_->told)
        std::erase(told_records(), placement_);
    leave_listening_chain();
    // The children's records outlive this one while the node is taken apart: none that counts its
    // listeners up the chain may reach it.
    if (ItemPlacement::ListenerLinks* links = placement_->links) {
        for (ItemPlacement* c = links->first_child; c;) {
            ItemPlacement* next = c->links->next_sibling;
            c->parent = nullptr;
            c->links->next_sibling = c->links->prev_sibling = nullptr;
            c = next;
        }
        delete links;
    }
    ItemPlacement::release(placement_);
}

// Pushes the record at the front of its parent's list. Both records must already have links.
void CanvasItem::link_listening(ItemPlacement& p) {
    ItemPlacement::ListenerLinks& up = *p.parent->links;
    p.links->prev_sibling = nullptr;
    p.links->next_sibling = up.first_child;
    if (up.first_child)
        up.first_child->links->prev_sibling = &p;
    up.first_child = &p;
}

// Without a previous sibling the record is the head of the list, so the parent's first_child is
// moved on instead.
void CanvasItem::unlink_listening(ItemPlacement& p) {
    ItemPlacement::ListenerLinks& links = *p.links;
    (links.prev_sibling ? links.prev_sibling->links->next_sibling : p.parent->links->first_child) =
        links.next_sibling;
    if (links.next_sibling)
        links.next_sibling->links->prev_sibling = links.prev_sibling;
    links.next_sibling = links.prev_sibling = nullptr;
}

// A positive count adds listeners and a negative one removes them. Links exist exactly while a
// record's count is nonzero: adding 2 to a count of 0 gives 2 == count and allocates them, adding
// 2 to 3 gives 5 and keeps the old ones. All links are made in the first pass, so the second can
// link into any parent.
void CanvasItem::add_listeners_up(ItemPlacement* from, int count) {
    if (count == 0)
        return;
    for (ItemPlacement* p = from; p; p = p->parent) {
        p->transform_listeners += count;
        if (p->transform_listeners == count)
            p->links = new ItemPlacement::ListenerLinks;  // it had none
    }
    // Each record that came to have listeners goes on its parent's list, and one left with none comes
    // off it, from the bottom up; the first whose count kept its sign leaves those above it as they were.
    for (ItemPlacement* p = from; p; p = p->parent) {
        const bool came = count > 0 && p->transform_listeners == count;
        const bool went = p->transform_listeners == 0;
        if (!came && !went)
            break;
        if (p->parent)
            (came ? link_listening : unlink_listening)(*p);
        if (went) {
            // Freed only after the unlinking above, which still reads the sibling pointers in
            // these links.
            delete p->links;
            p->links = nullptr;
        }
    }
}

void CanvasItem::leave_listening_chain() {
    if (placement_->transform_listeners == 0 || !placement_->parent)
        return;
    // Unlink first: taking the count off the parent may delete the links that hold its list. The
    // item keeps its own count, so join_listening_chain can put the same number on a new chain.
    unlink_listening(*placement_);
    add_listeners_up(placement_->parent, -placement_->transform_listeners);
}

void CanvasItem::join_listening_chain() {
    if (placement_->transform_listeners == 0 || !placement_->parent)
        return;
    // The reverse order of leaving: the parent may get its links only from this call, and
    // link_listening needs them.
    add_listeners_up(placement_->parent, placement_->transform_listeners);
    link_listening(*placement_);
}

std::vector<ItemPlacement*>& CanvasItem::told_records() {
    // Never destroyed: items may outlive every other static.
    static auto& records = *new std::vector<ItemPlacement*>;
    return records;
}

void CanvasItem::tell_listeners_below(ItemPlacement& p) {
    // Only the records are touched here, on the hot path of every move: the listeners, scattered
    // objects, are reached later, all together.
    // A record walked once since the listeners were last told has told all below it: a rig that moves
    // many parts in a step walks each record once.
    if (p.told)
        return;
    p.told = true;
    told_records().push_back(&p);
    const ItemPlacement::ListenerLinks& links = *p.links;
    // Stops at a listener, since it answers for the ones nested below it.
    if (links.listener)
        return;
    for (ItemPlacement* c = links.first_child; c; c = c->links->next_sibling)
        tell_listeners_below(*c);
}

void CanvasItem::tell_transform_listeners() {
    std::vector<ItemPlacement*>& told = told_records();
    constexpr size_t kAhead = 4;
    // A listener may move items, and so tell more, while it is told. A record told and then left by
    // every listener has no links by now.
    for (size_t i = 0; i < told.size(); ++i) {
        if (i + kAhead < told.size() && told[i + kAhead]->links)
            __builtin_prefetch(told[i + kAhead]->links->listener);
        ItemPlacement& p = *told[i];
        // Cleared before the callback, so that a move made inside it can queue this record again;
        // the loop rereads the size and reaches the new entry.
        p.told = false;
        if (p.links && p.links->listener)
            p.links->listener->_global_transform_changed();
    }
    told.clear();
}

void CanvasItem::set_listens_to_global_transform(bool on) {
    const bool listens = placement_->links && placement_->links->listener;
    if (on == listens)
        return;
    // The listener is cleared before the count drops, as that may delete the links, and set after
    // the count rises, as that may create them.
    if (!on)
        placement_->links->listener = nullptr;
    add_listeners_up(placement_, on ? 1 : -1);
    if (on)
        placement_->links->listener = this;
}

void CanvasItem::_parent_changed() {
    // Needs the old placement parent, so it runs before the pointers change. The change is marked
    // after joining, so that listeners are queued and the next read uses the new parent.
    leave_listening_chain();
    parent_item_ = parent() ? parent()->as_canvas_item() : nullptr;
    placement_->parent = parent_item_ ? parent_item_->placement_ : nullptr;
    join_listening_chain();
    transform_changed();
}

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    // Counted before the hook and the signal, so that whatever they look up is not answered from
    // results of the old state.
    CanvasOrder::changed();
    _visibility_changed();
    visibility_changed.emit();
}

// A canvas layer's own visible flag takes no part in this answer.
bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->parent_item_) {
        if (!c->visible_)
            return false;
    }
    return true;
}

// Leaves self_modulate out, as that does not pass down to children.
Color CanvasItem::get_global_modulate() const {
    Color m = modulate_;
    for (const CanvasItem* c = parent_item_; c; c = c->parent_item_)
        m = c->modulate_ * m;
    return m;
}

// The sum ends with the first item whose z is absolute: z 2 under an absolute 5 under 100 gives 7.
// Clamping comes last, so 5000 under -1000 gives 4000, not 3096.
int CanvasItem::get_effective_z_index() const {
    int z = z_index_;
    for (const CanvasItem* c = this; c->z_as_relative_ && c->parent_item_; c = c->parent_item_) {
        z += c->parent_item_->z_index_;
        if (!c->parent_item_->z_as_relative_)
            break;
    }
    return std::clamp(z, kZMin, kZMax);
}

const CanvasMaterial* CanvasItem::get_effective_material() const {
    const CanvasItem* c = this;
    while (c->use_parent_material_ && c->parent_item_)
        c = c->parent_item_;
    // If even the topmost item asks for its parent's material there is none to take, and its own
    // is ignored.
    return c->use_parent_material_ ? nullptr : c->material_.get();
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    // Walks plain nodes too, unlike the parent_item_ chain, so a node between an item and its
    // layer does not cut the item off from it.
    for (Node* n = parent(); n; n = n->parent()) {
        if (CanvasLayer* layer = n->as_canvas_layer())
            return layer;
    }
    return nullptr;
}

Transform2D CanvasItem::get_canvas_transform() const {
    const Transform2D viewport = tree() ? Camera2D::canvas_transform_for(*tree()) : Transform2D{};
    if (const CanvasLayer* layer = get_canvas_layer())
        return layer->canvas_transform(viewport);
    return viewport;
}

Vector2 CanvasItem::get_global_mouse_position() const {
    // The pointer is in screen coordinates, so the canvas transform is undone: with the world
    // shifted by -100 in x, a pointer at x 20 is at 120.
    return get_canvas_transform().affine_inverse().xform(Input::singleton().get_mouse_position());
}

Vector2 CanvasItem::get_local_mouse_position() const {
    return get_screen_transform().affine_inverse().xform(Input::singleton().get_mouse_position());
}

bool CanvasItem::set_property(std::string_view name, const Variant& value) {
    // Name and type are tested together, so a known name with a value of the wrong type falls
    // through to Node.
    if (name == "visible" && value.get_bool()) {
        set_visible(*value.get_bool());
    } else if ((name == "modulate" || name == "self_modulate") && value.get_color()) {
        (name == "modulate" ? modulate_ : self_modulate_) = *value.get_color();
    } else if (name == "z_index" && value.is_number()) {
        set_z_index(int(value.to_int(z_index_)));
    } else if (name == "z_as_relative" && value.get_bool()) {
        set_z_as_relative(*value.get_bool());
    } else if (name == "use_parent_material" && value.get_bool()) {
        use_parent_material_ = *value.get_bool();
    } else {
        return Node::set_property(name, value);
    }
    return true;
}

Variant CanvasItem::get_property(std::string_view name) const {
    if (name == "visible")
        return visible_;
    if (name == "modulate")
        return modulate_;
    if (name == "self_modulate")
        return self_modulate_;
    if (name == "z_index")
        return z_index_;
    if (name == "z_as_relative")
        return z_as_relative_;
    if (name == "use_parent_material")
        return use_parent_material_;
    return Node::get_property(name);
}

}  // namespace lk

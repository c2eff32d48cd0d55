/*
 * Works out how a body looks and makes still copies of it. Tint changes each write one layer, and
 * the product of the layers becomes the node's modulate; flash and pulse are tweens that write
 * their layer step by step. The imitation look and the mask share the body's one material slot, so
 * setting either replaces the other. A rise puts the mask on before the body moves and takes it
 * off at the end, while a flattened copy is built from the 2D children and frees itself after a
 * wait.
 */
#include "game/character/body_character.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/render/canvas_material.h"
#include "engine/render/polygon_2d.h"
#include "engine/render/sprite_2d.h"
#include "game/core/scene_registry.h"

namespace lk::game {

namespace {

// Leaves the transform out, since the callers differ there: copy_drawing takes the local one,
// copy_body_into the global one.
void copy_canvas_item(const CanvasItem& from, CanvasItem& to) {
    to.set_visible(from.visible());
    to.set_modulate(from.modulate());
    to.set_self_modulate(from.self_modulate());
    to.set_z_index(from.z_index());
    to.set_z_as_relative(from.z_as_relative());
    to.set_material(from.material());
    to.set_use_parent_material(from.use_parent_material());
}

}  // namespace

// Works down through the 2D children. A child that is no Node2D is dropped with everything under
// it, even sprites further down. The copy keeps the sprite frame shown at this moment and takes
// over no tweens or signal connections.
std::unique_ptr<Node2D> copy_drawing(const Node2D& from) {
    std::unique_ptr<Node2D> copy;
    if (const auto* sprite = dynamic_cast<const Sprite2D*>(&from)) {
        auto s = std::make_unique<Sprite2D>(from.name());
        s->set_texture(sprite->texture());
        s->set_centered(sprite->centered());
        s->set_offset(sprite->offset());
        s->set_flip_h(sprite->flip_h());
        s->set_flip_v(sprite->flip_v());
        s->set_region_enabled(sprite->region_enabled());
        s->set_region_rect(sprite->region_rect());
        s->set_hframes(sprite->hframes());
        s->set_vframes(sprite->vframes());
        s->set_frame(sprite->frame());
        copy = std::move(s);
    } else if (const auto* polygon = dynamic_cast<const Polygon2D*>(&from)) {
        auto p = std::make_unique<Polygon2D>(from.name());
        p->set_polygon(polygon->polygon());
        p->set_color(polygon->color());
        p->set_offset(polygon->offset());
        copy = std::move(p);
    } else {
        copy = std::make_unique<Node2D>(from.name());
    }
    copy->set_transform(from.get_transform());
    copy_canvas_item(from, *copy);
    for (const Node* child : from.children()) {
        if (const auto* child_2d = dynamic_cast<const Node2D*>(child))
            copy->add_child(copy_drawing(*child_2d));
    }
    return copy;
}

void BodyCharacter::owner_be_hypno() {
    set_other_color(E_ChangeColors::HypnoColor, kHypnoColor);
}

// Once set, a layer is not emptied again; writing white is how it drops out of the product.
void BodyCharacter::set_other_color(E_ChangeColors change_name, Color value) {
    change_color_[size_t(change_name)] = value;
    _update_modulate();
}

// Colours multiply channel by channel, and values above 1 brighten: the hit flash (2, 2, 2) over
// the hypnosis colour (1, 0.5, 1) gives (2, 1, 2). A modulate set directly on the body is lost at
// the next layer change.
void BodyCharacter::_update_modulate() {
    Color product = base_color;
    for (const auto& layer : change_color_) {
        if (layer)
            product = product * *layer;
    }
    set_modulate(product);
}

// Flash and pulse each pass their own slot, so restarting one kills its forerunner and leaves the
// other running. The callers check the slot afterwards for the case that no tween was made.
void BodyCharacter::start_layer_fade(Ref<Tween>& running) {
    if (running)
        running->kill();
    running = create_tween(this);
}

void BodyCharacter::body_light() {
    // The layer is lit at once instead of waiting for the tween's first step.
    set_other_color(E_ChangeColors::HitColor, kHitColor);
    start_layer_fade(hit_fade_);
    if (!hit_fade_)
        return;
    hit_fade_->tween_method<Color>(
        this, [this](const Color& c) { set_other_color(E_ChangeColors::HitColor, c); }, kHitColor, kWhite,
        kHitFadeTime);
}

void BodyCharacter::body_light_and_dark() {
    start_layer_fade(pulse_);
    if (!pulse_)
        return;
    auto set_layer = [this](const Color& c) { set_other_color(E_ChangeColors::LightAndDark, c); };
    // A loop count of 0 repeats without end. The two steps run one after the other, so a full
    // pulse takes 0.5 + 0.5 = 1 s and ends on the dark grey it starts from.
    pulse_->set_loops(0);
    pulse_->tween_method<Color>(this, set_layer, kPulseDark, kPulseLight, kPulseHalfTime);
    pulse_->tween_method<Color>(this, set_layer, kPulseLight, kPulseDark, kPulseHalfTime);
}

// The tween has to die before the layer turns white, or its next step would write grey over it.
// With no pulse running this only whitens the layer.
void BodyCharacter::body_light_and_dark_end() {
    if (pulse_)
        pulse_->kill();
    pulse_.reset();
    set_other_color(E_ChangeColors::LightAndDark, kWhite);
}

void BodyCharacter::body_charred_black() {
    set_other_color(E_ChangeColors::CharredBlack, kCharredBlack);
}

// A node that is no CanvasItem ends the descent, so items below it keep their own setting.
void BodyCharacter::use_parent_material(Node* node) {
    auto* item = dynamic_cast<CanvasItem*>(node);
    if (!item)
        return;
    item->set_use_parent_material(true);
    for (Node* child : node->children())
        use_parent_material(child);
}

void BodyCharacter::imitater_update_material() {
    set_material(CanvasMaterial::make_imitation());
    for (Node* child : children()) {
        // Having the same owner as the body marks a part as built with it in one scene. Only
        // direct children are tested; below one that passes, use_parent_material goes on without
        // looking at owners.
        if (child->owner() == owner())
            use_parent_material(child);
    }
}

// The cutoff is a screen height read once, from the character's origin and not the body's, because
// the body is what moves during a rise.
void BodyCharacter::body_mask_start() {
    const auto* character = dynamic_cast<const CanvasItem*>(parent());
    const double cutoff_y =
        character ? character->get_screen_transform().origin.y : get_screen_transform().origin.y;
    set_material(CanvasMaterial::make_mask(cutoff_y));
    for (Node* child : children())
        use_parent_material(child);
}

void BodyCharacter::body_mask_end() {
    set_material({});
}

Task BodyCharacter::zombie_body_up_from_ground(double up_time) {
    body_mask_start();
    if (std::unique_ptr<Node> dirt = SceneRegistry::DIRT_RISE_EFFECT.instantiate()) {
        // The dirt hangs on the character, so it neither sinks with the body nor falls under its
        // mask.
        Node* character = parent() ? parent() : this;
        character->add_child(std::move(dirt))->call("start_dirt");
    }
    co_await rise(up_time);
}

Task BodyCharacter::zombie_body_up_from_pool() {
    body_mask_start();
    co_await rise(1.0);
}

// Takes the present position as home, drops the body 100 px and tweens it back. Without a tween it
// is put home at once and the mask comes off; a cancelled wait ends the task there, leaving
// position and mask as they are.
Task BodyCharacter::rise(double up_time) {
    const Vector2 home = position();
    set_position(home + Vector2{0.0, kRiseDepth});
    Ref<Tween> tween = create_tween(this);
    if (tween) {
        tween->tween_property(this, &Node2D::position, &Node2D::set_position, home, up_time);
        if (auto done = co_await tween->finished; done.cancelled())
            co_return;
    }
    set_position(home);
    body_mask_end();
}

BodyCharacter* BodyCharacter::be_flattened_body() {
    Node* character = parent();
    Node* container = character ? character->parent() : nullptr;
    LK_FAIL_COND_V(!container, nullptr, "a flattened body needs its character's container");
    BodyCharacter* added = copy_body_into(*container);
    added->copy_be_flattened();
    return added;
}

BodyCharacter* BodyCharacter::copy_body_into(Node& container) {
    auto copy = std::make_unique<BodyCharacter>(name());
    copy_canvas_item(*this, *copy);
    // The layers are copied along with the finished modulate, so a later tint change on the copy
    // multiplies from the same colours.
    copy->change_color_ = change_color_;
    copy->base_color = base_color;
    for (const Node* child : children()) {
        if (const auto* child_2d = dynamic_cast<const Node2D*>(child))
            copy->add_child(copy_drawing(*child_2d));
    }
    // Drawn at the body's place and depth, whatever container it lies in.
    copy->set_z_as_relative(false);
    // The effective depth already includes the parents' share, so it fits only with relative depth
    // switched off.
    copy->set_z_index(get_effective_z_index());
    BodyCharacter* added = container.add_child(std::move(copy));
    // Set after add_child, because the local transform that gives this global one depends on the
    // new parent.
    added->set_global_transform(get_global_transform());
    return added;
}

void BodyCharacter::copy_be_flattened() {
    const Vector2 s = scale();
    // Shrinks from the present height, so it must follow the copying of the transform: a body at
    // 0.8 ends at 0.32.
    set_scale({s.x, s.y * kFlattenedHeight});
    run(wait_and_free());
}

Task BodyCharacter::wait_and_free(double time) {
    co_await wait(time);
    queue_free();
}

}  // namespace lk::game

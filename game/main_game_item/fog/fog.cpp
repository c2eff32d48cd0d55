/*
 * Moves a bank of fog in and out of the field and opens holes in it where registered clearer areas
 * stand. The fog has two forms, a cut panel and a grid of cloud sprites; the setting picks the
 * visible one, and redraw updates just that one from the shared list fog_clearers_. Holes are
 * recomputed when a clearer comes or goes, when the form changes, and on each physics step of a
 * move. Horizontal moves go through move_to, whose callers clear is_move_ when the tween ends.
 */
#include "game/main_game_item/fog/fog.h"

#include <algorithm>
#include <array>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
#include "game/core/config_service.h"
#include "game/core/global.h"
#include "game/core/global_utils.h"

namespace lk::game {

namespace {

// The rectangle shape of a clearer area (its child "CollisionShape2D"), or null.
const CollisionShape2D* clearer_rectangle(const Area2D* area) {
    // Null covers a dead area, a missing or empty shape and any shape but a rectangle. Such a
    // clearer stays in the list but opens no hole.
    const auto* shape = area ? area->get_node_as<CollisionShape2D>("CollisionShape2D") : nullptr;
    if (!shape || !shape->has_shape() || shape->shape().kind() != Shape2D::Kind::Rectangle)
        return nullptr;
    return shape;
}

}  // namespace

Fog::Fog() : Node2D("Fog") {
    set_z_index(kFogZ);
    dynamic_fog_ = make_child<DynamicFog>(kPanelTexture, kPanelSize);
    static_fog_ = make_child<Node2D>("StaticFog");
    init_static_fog();
    blover_end_timer_ = GlobalUtils::create_new_timer_once(
        this, [this] { _on_blover_end_timer_timeout(); }, kBloverEndTime);
    blover_end_timer_->set_name("BloverEndTimer");
    // These methods can be called by name, with the area as the first argument; a call without
    // arguments or with another kind of object does nothing.
    register_method("add_fog_clearer", [this](const VariantList& args) {
        if (auto* area = args.empty() ? nullptr : dynamic_cast<Area2D*>(args[0].to_object()))
            add_fog_clearer(*area);
        return Variant();
    });
    register_method("del_fog_clearer", [this](const VariantList& args) {
        if (auto* area = args.empty() ? nullptr : dynamic_cast<Area2D*>(args[0].to_object()))
            del_fog_clearer(*area);
        return Variant();
    });
    register_method("fog_outside", [this] { fog_outside(); });
    register_method("be_flow_away", [this] { be_flow_away(); });
}

void Fog::init_static_fog() {
    // Rows of clouds, each row shifted by half a step so that the seams do not line up.
    for (int row = 0; row * kCloudStep.y < kPanelSize.y + kCloudStep.y; ++row) {
        Node2D* line = static_fog_->make_child<Node2D>("Row" + std::to_string(row));
        // Runs one step past the panel's edge so that no gap shows there: a step of 100 on a width
        // of 1000 gives columns 0 to 10.
        for (int column = 0; column * kCloudStep.x < kPanelSize.x + kCloudStep.x; ++column) {
            auto* cloud = line->make_child<Sprite2D>("Cloud" + std::to_string(column));
            cloud->set_texture(kCloudTexture);
            // Odd rows start half a step further right. With a step of 100 by 80, row 1, column 2
            // lies at (250, 120).
            cloud->set_position(
                {kCloudStep.x * (column + (row % 2 ? 0.5 : 0.0)), kCloudStep.y * (row + 0.5)});
        }
    }
}

void Fog::register_scene(SceneLibrary& library) {
    if (!library.has(kSceneName))
        library.register_scene(std::string(kSceneName), [] { return std::make_unique<Fog>(); });
}

// Without a Global or config service the answer is false, which selects the cut panel.
bool Fog::fog_is_static() {
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    return config && config->get(ConfigService::Switch::fog_is_static);
}

// Collects the clouds that static updates work on, so fog_sprites_ is empty until this has run.
// The fog then waits at its end position, keeping its height, until a move brings it in.
void Fog::_ready() {
    // Clouds too far from the fog's origin are never seen; they go once.
    fog_sprites_.clear();
    std::vector<Node*> stack{static_fog_};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        // A copy of the list, since free_now below takes clouds out of the node while the loop
        // runs.
        const std::vector<Node*> children = node->children();
        for (Node* child : children) {
            auto* sprite = dynamic_cast<Sprite2D*>(child);
            if (!sprite) {
                stack.push_back(child);
                continue;
            }
            const Vector2 offset = sprite->global_position() - global_position();
            if (offset.x > del_fog_postion_area.x || offset.y > del_fog_postion_area.y)
                sprite->free_now();
            else
                fog_sprites_.push_back(sprite);
        }
    }
    change_fog_type();
    set_global_position({end_global_positon_x, global_position().y});
    if (Global* global = Global::singleton(); global && global->config_service())
        global->config_service()->signal_fog_is_static.connect(this, [this] { change_fog_type(); });
    set_physics_process(true);
}

void Fog::_exit_tree() {
    fog_clearers_.clear();
}

// The hidden form is not kept up to date, so a switch must end with a redraw or old holes would
// show.
void Fog::change_fog_type() {
    const bool is_static = fog_is_static();
    static_fog_->set_visible(is_static);
    dynamic_fog_->set_visible(!is_static);
    redraw();
}

void Fog::redraw() {
    if (fog_is_static())
        update_fog_static();
    else
        update_fog_dynamic();
}

// Clearers do not move with the fog, so a hole's place within the fog changes on every step of a
// move. While the fog rests, nothing is recomputed here.
void Fog::_physics_process(double) {
    if (is_move_ && !fog_clearers_.empty())
        redraw();
}

void Fog::add_fog_clearer(Area2D& area) {
    fog_clearers_.emplace_back(&area);
    redraw();
}

void Fog::del_fog_clearer(Area2D& area) {
    // Drops the references to areas that no longer exist as well, and every entry of this area if
    // it was added more than once.
    std::erase_if(fog_clearers_, [&area](const WeakRef<Area2D>& ref) { return !ref || ref.get() == &area; });
    redraw();
}

// Slots are filled in the order the clearers were added, and those past kMaxRects are left out. A
// clearer without a rectangle takes no slot, because rect_count rises only after the check.
DynamicFog::Params Fog::dynamic_params() const {
    DynamicFog::Params params;
    const Vector2 size = dynamic_fog_->size();
    for (const WeakRef<Area2D>& ref : fog_clearers_) {
        if (params.rect_count == DynamicFog::kMaxRects)
            break;
        const CollisionShape2D* shape = clearer_rectangle(ref.get());
        if (!shape)
            continue;
        const Vector2 local = dynamic_fog_->to_local(shape->global_position());
        const Vector2 half = shape->shape().half_extents();
        const Vector2 scale = shape->global_scale();
        const auto i = size_t(params.rect_count++);
        // Pixels become fractions of the panel: on a panel of 1000 by 500, a centre at (250, 250)
        // gives (0.25, 0.5), and a half width of 50 at scale 2 gives 0.1.
        params.rect_centers[i] = Vector2{local.x / size.x, local.y / size.y};
        params.rect_sizes[i] = Vector2{half.x * scale.x / size.x, half.y * scale.y / size.y};
        params.rect_rotations[i] = shape->global_rotation();
    }
    return params;
}

void Fog::update_fog_dynamic() {
    dynamic_fog_->set_params(dynamic_params());
}

void Fog::update_fog_static() {
    for (Sprite2D* sprite : fog_sprites_) {
        const Ref<Texture2D>& texture = sprite->texture();
        if (!texture)
            continue;
        // The texture may be a sheet of frames, so one cloud is the sheet's size divided by its
        // columns and rows.
        const Vector2 frame{texture->size().x / sprite->hframes(), texture->size().y / sprite->vframes()};
        const Vector2 scale = sprite->global_scale();
        // Half of two thirds of the cloud's size: a frame 150 wide at scale 1 gives 50. A clearer
        // that touches only the outer rim of a cloud therefore leaves it visible.
        const Vector2 half{frame.x * scale.x / 1.5 / 2.0, frame.y * scale.y / 1.5 / 2.0};
        const Vector2 at = sprite->global_position();
        piece_.assign({at - half, {at.x + half.x, at.y - half.y}, at + half, {at.x - half.x, at.y + half.y}});
        bool cleared = false;
        for (const WeakRef<Area2D>& ref : fog_clearers_) {
            const CollisionShape2D* shape = clearer_rectangle(ref.get());
            if (!shape)
                continue;
            const Vector2 h = shape->shape().half_extents();
            const Transform2D& t = shape->get_global_transform();
            // The corners go through the shape's global transform, so its rotation and scale
            // count. They are listed in order around the rectangle, as piece_ is, to form a proper
            // convex outline for the overlap test.
            quad_.assign(
                {t.xform({-h.x, -h.y}), t.xform({h.x, -h.y}), t.xform({h.x, h.y}), t.xform({-h.x, h.y})});
            if (Geometry2D::convex_polygons_overlap(piece_, quad_)) {
                cleared = true;
                break;
            }
        }
        // Set both ways, so a cloud returns once its last clearer has gone.
        sprite->set_visible(!cleared);
    }
}

// Returns null when no tween can be made; the fog has then jumped to x, and callers must check
// before adding a callback. Otherwise is_move_ stays true until the caller's callback clears it.
Ref<Tween> Fog::move_to(double x, double duration) {
    Ref<Tween> tween = create_tween(this);
    if (!tween) {
        set_global_position({x, global_position().y});
        redraw();
        return tween;
    }
    is_move_ = true;
    tween->tween_property(this, &Node2D::global_position, &Node2D::set_global_position,
                          Vector2{x, global_position().y}, duration);
    return tween;
}

void Fog::be_flow_away() {
    // A return still pending from an earlier blow would bring the fog back too soon. The running
    // tweens go as well, since each writes the same position.
    blover_end_timer_->stop();
    if (tween_come_back_ && tween_come_back_->is_running())
        tween_come_back_->kill();
    if (tween_blow_ && tween_blow_->is_running())
        tween_blow_->kill();
    tween_blow_ = move_to(end_global_positon_x, kBlowAwayTime);
    if (tween_blow_) {
        tween_blow_->tween_callback(
            [this] {
                // The wait before the return starts only once the fog has arrived, so the blowing
                // time is not part of kBloverEndTime.
                is_move_ = false;
                blover_end_timer_->start(kBloverEndTime);
            },
            this);
    }
}

void Fog::_on_blover_end_timer_timeout() {
    come_back_game(kBlowBackTime);
}

void Fog::come_back_game(double duration) {
    come_back_game(duration, start_global_positon_x);
}

// The target decides the direction: the start position brings the fog in, the end position takes
// it out, as fog_outside does.
void Fog::come_back_game(double duration, double res_glo_pos_x) {
    tween_come_back_ = move_to(res_glo_pos_x, duration);
    if (tween_come_back_)
        tween_come_back_->tween_callback([this] { is_move_ = false; }, this);
}

// Unlike be_flow_away, this starts no timer after the move, and it stops a waiting one, so no
// return is scheduled.
void Fog::fog_outside() {
    blover_end_timer_->stop();
    if (tween_come_back_ && tween_come_back_->is_running())
        tween_come_back_->kill();
    come_back_game(kOutsideTime, end_global_positon_x);
}

}  // namespace lk::game

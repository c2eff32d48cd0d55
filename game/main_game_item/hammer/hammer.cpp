/*
 * Turns mouse events into strikes. _input moves the node to the pointer and, on a left press,
 * hammer_once starts the swing and calls hammer_zombie, which picks one target, deals the blow,
 * rolls for suns and starts the pow mark. Apart from this, event bus messages decide through
 * set_is_used whether the cursor is hidden. swing_left_ links a strike to its drawing: the strike
 * fills it, _process runs it down and turns it into the picture's angle.
 */
#include "game/main_game_item/hammer/hammer.h"

#include "engine/input/input_event.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/platform/display_state.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_000_base.h"
#include "game/character/components/create_sun_component.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/sun.h"

namespace lk::game {

namespace {
constexpr std::string_view kPicture = "assets/image/item/hammer.svg";
constexpr std::string_view kPowPicture = "assets/image/item/hammer_pow.svg";
// The head's middle, from the hammer's point (the pointer): the grip hangs below and to the right.
constexpr Vector2 kHeadOffset{-10.0, -14.0};
constexpr double kSwingTurn = -0.9;

void play(std::string_view key) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(key);
}
}  // namespace

Hammer::Hammer(RandomSource& random) : Node2D("Hammer"), random_(&random) {
    // 950, one below the pow marks, so that a mark is drawn over the hammer; not relative, so that
    // the parent's depth does not shift it.
    set_z_index(kPowDepth - 1);
    set_z_as_relative(false);
    picture_ = make_child<Sprite2D>("Picture");
    picture_->set_texture(kPicture);
    picture_->set_position({14.0, 10.0});
    pow_ = make_child<Sprite2D>("Pow");
    pow_->set_texture(kPowPicture);
    pow_->set_visible(false);
    hit_area_ = make_child<Area2D>("HitArea");
    hit_area_->set_position(kHeadOffset);
    // On no layer and not monitorable: the area only looks for zombies' hurt boxes and is not
    // itself found by other areas.
    hit_area_->set_collision_layer(0);
    hit_area_->set_collision_mask(collision_layers::kZombieHurt);
    hit_area_->set_monitorable(false);
    hit_area_->make_child<CollisionShape2D>(Shape2D::rectangle(kHitSize));
    set_process(true);
    set_process_input(true);
}

void Hammer::_ready() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    bus->subscribe(events::kMainGameProgressUpdate, this, "hammer_progress",
                   [this](int progress) { set_is_used(progress == int(E_MainGameProgress::MAIN_GAME)); });
    bus->subscribe(events::kZombieGoHome, this, "hammer_zombie_go_home",
                   [this](Node*) { set_is_used(false); });
}

void Hammer::_exit_tree() {
    // The cursor's state lives in the DisplayState singleton, not in this node, so a hammer
    // removed while in use has to show the cursor again.
    if (is_used_)
        set_is_used(false);
}

void Hammer::set_is_used(bool value) {
    is_used_ = value;
    DisplayState::singleton().set_cursor_visible(!value);
}

void Hammer::follow(Vector2 screen) {
    mouse_screen_position_ = screen;
    // The inverse canvas transform turns the screen point into a world point. It is set as a local
    // position, so the two agree as long as the parent adds no transform of its own.
    set_position(get_canvas_transform().affine_inverse().xform(screen));
}

void Hammer::_input(InputEvent& event) {
    const auto* mouse = event.as<InputEventMouse>();
    if (!mouse)
        return;
    // Comes before the button check, so that a press strikes where it happened and not where the
    // last motion left the hammer.
    follow(mouse->position);
    const auto* button = event.as<InputEventMouseButton>();
    if (button && button->pressed && button->button == MouseButton::Left)
        hammer_once();
}

void Hammer::_process(double delta) {
    // A view that scrolls under a resting pointer sends no mouse event, so the world point is
    // worked out again each frame from the last screen position.
    if (is_used_)
        set_position(get_canvas_transform().affine_inverse().xform(mouse_screen_position_));
    swing_left_ = std::max(0.0, swing_left_ - delta);
    // The turn is full at the press and fades evenly to 0: with 0.15 of the 0.25 s left it is -0.9
    // * 0.15 / 0.25 = -0.54.
    picture_->set_rotation(swing_left_ > 0.0 ? kSwingTurn * swing_left_ / kSwingSeconds : 0.0);
}

Character000Base* Hammer::hammer_once() {
    swing_left_ = kSwingSeconds;
    play("swing");
    return hammer_zombie();
}

Character000Base* Hammer::hammer_zombie() {
    hits_.clear();
    hit_area_->intersect_areas(hits_);
    Character000Base* struck = nullptr;
    for (Area2D* area : hits_) {
        // Dead zombies are passed over, so a body still lying there does not soak up the blow; at
        // equal x the first one found stays.
        auto* zombie = area->owner_object_as<Character000Base>();
        if (zombie && !zombie->is_death &&
            (!struck || area->global_position().x < struck->global_position().x))
            struck = zombie;
    }
    if (!struck)
        return nullptr;
    // Worked out before the blow, so that the suns' place does not depend on what the blow does to
    // the zombie.
    const Vector2 sun_point = struck->global_position() + kSunOffset;
    const bool dead = struck->be_attacked_hammer(kHammerValue);
    play("bonk");
    // The number is drawn only after a kill; 1 to 10 out of 1 to 100 win.
    if (dead && random_->randi_range(1, 100) <= kPredSun) {
        for (int i = 0; i < kSunsPerDrop; ++i)
            spawn_sun(sun_point);
    }
    run(show_pow(global_position()));
    return struck;
}

// The mark becomes a sibling of the hammer, not a child, so it stays at the place of the strike
// while the hammer moves on.
Task Hammer::show_pow(Vector2 at) {
    Node* parent_node = parent();
    auto* mark = parent_node ? parent_node->add_child(std::make_unique<Sprite2D>("PowMark")) : nullptr;
    if (!mark)
        co_return;
    mark->set_texture(kPowPicture);
    mark->set_z_index(kPowDepth);
    mark->set_z_as_relative(false);
    mark->set_global_position(at + kHeadOffset);
    // The mark can be freed along with its parent during the wait, so only the weak reference is
    // used afterwards.
    WeakRef<Node> shown(mark);
    co_await wait(kPowSeconds, Clock::Scaled);
    if (shown)
        shown->queue_free();
}

void Hammer::spawn_sun(Vector2 at) {
    const BattleContext* battle = BattleContext::running();
    Node2D* suns = battle ? battle->suns : nullptr;
    std::unique_ptr<Node> node = SceneRegistry::SUN.instantiate();
    auto* made = dynamic_cast<Sun*>(node.get());
    if (!suns || !made)
        return;
    // Ownership passes from the Node pointer to a Sun pointer for the same object. This waits
    // until both checks have passed; on the early return above, the first pointer still frees the
    // node.
    node.release();
    std::unique_ptr<Sun> sun(made);
    sun->init_sun(kSunValue, suns->to_local(at));
    CreateSunComponent::throw_sun(*suns->add_child(std::move(sun)));
}

}  // namespace lk::game

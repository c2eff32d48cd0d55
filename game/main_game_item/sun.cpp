/*
 * Carries a sun from its landing to its end, which is either a fade after its lifetime or a flight
 * to the counter once collected. _ready starts lie_and_fade, while a click or the auto-collect
 * setting leads to _on_button_pressed, which pays and starts fly_to_counter. Both coroutines can
 * be alive at once; collected_ decides which of them frees the node. init_sun has to run before
 * the sun enters the tree, because _ready reads the value once for the scale.
 */
#include "game/main_game_item/sun.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/button.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

void Sun::init_sun(int value, Vector2 position) {
    if (value > 0)
        sun_value = value;
    else
        print_error("a sun's value must be positive, not " + std::to_string(value) + "; using " +
                    std::to_string(sun_value));
    set_position(position);
}

void Sun::on_sun_tween_finished() {
    // Let go first, so that _on_button_pressed below finds no motion to kill.
    spawn_sun_tween.reset();
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    if (config && config->get(ConfigService::Switch::auto_collect_sun))
        _on_button_pressed();
}

Vector2 Sun::default_target(const BattleRoot& battle) {
    return battle.camera_global_position();
}

Sun::Destination Sun::destination() const {
    const BattleContext* context = BattleContext::running();
    const BattleRoot* battle = context ? context->main_game : nullptr;
    // With no running battle there is nowhere to fly and nobody to pay: the target is the origin
    // and pays is false.
    if (!battle)
        return {{}, false};
    // The counter lies on the interface layer, which does not move with the camera.
    if (const Node2D* at = battle->sun_target())
        return {at->global_position() + default_target(*battle), true};
    return {default_target(*battle), true};
}

void Sun::pay() const {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kAddSunValue, sun_value);
}

void Sun::_on_button_pressed() {
    // A sun clicked while still dropping would otherwise be moved by the drop and the flight
    // together.
    if (spawn_sun_tween && spawn_sun_tween->is_valid())
        spawn_sun_tween->kill();
    spawn_sun_tween.reset();
    // Auto-collect calls this method without the button, so the flag, not the button's removal, is
    // what prevents a second payment.
    if (collected_)
        return;
    collected_ = true;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("points");
    if (Node* button = get_node("Button"))
        button->queue_free();
    // The count rises at the click; the flight only shows where the sun went.
    const Destination to = destination();
    if (to.pays)
        pay();
    run(fly_to_counter(to.target));
}

Task Sun::fly_to_counter(Vector2 target) {
    // If no tween can be made, the flight is skipped and the sun goes on to the fade; the fade is
    // skipped in the same way, so the node is still freed.
    if (Ref<Tween> fly = create_tween(this)) {
        fly->set_ease(EaseType::Out);
        fly->tween_method<Vector2>(
            this, [this](const Vector2& at) { set_global_position(at); }, global_position(), target,
            kFlyTime);
        if (auto done = co_await fly->finished; done.cancelled())
            co_return;
    }
    if (Ref<Tween> fade = create_tween(this)) {
        Color clear = modulate();
        clear.a = 0.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kGoneTime);
        if (auto done = co_await fade->finished; done.cancelled())
            co_return;
    }
    queue_free();
}

void Sun::_ready() {
    // A value of 50 gives scale 2 and 15 gives 0.6; the cast avoids integer division.
    const double s = double(sun_value) / kDefaultValue;
    set_scale({s, s});
    run(lie_and_fade());
}

Task Sun::lie_and_fade() {
    co_await wait(kLifetime);
    // A collected sun frees itself when it has arrived.
    if (collected_)
        co_return;
    if (Ref<Tween> fade = create_tween(this)) {
        Color clear = modulate();
        clear.a = 0.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeTime);
        // A click during the fade sets collected_, and from then on fly_to_counter does the
        // freeing.
        if (auto done = co_await fade->finished; done.cancelled() || collected_)
            co_return;
    }
    if (!collected_)
        queue_free();
}

// Takes the object from the caller, so a class derived from Sun can share the picture and the
// click wiring.
std::unique_ptr<Sun> Sun::build(std::unique_ptr<Sun> pickup, std::string_view texture) {
    pickup->make_child<Sprite2D>("Sprite")->set_texture(texture);
    auto* button = pickup->make_child<Button>("Button");
    button->set_flat(true);
    button->set_rect({{-kClickSize / 2, -kClickSize / 2}, {kClickSize, kClickSize}});
    // Returning the unique_ptr does not move the object itself, so this raw pointer stays right
    // for the handler.
    Sun* self = pickup.get();
    button->pressed.connect(self, [self] { self->_on_button_pressed(); });
    return pickup;
}

void Sun::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::SUN.path());
    if (!library.has(path))
        library.register_scene(path, [] { return build(std::make_unique<Sun>(), kTexture); });
}

}  // namespace lk::game

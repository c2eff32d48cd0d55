/*
 * Draws the shovel's slot and turns a click or the shortcut key into one bus event. Both ways in
 * meet in _on_button_pressed, which hides the picture; it stays hidden until ui_shovel_appear is
 * called from outside.
 */
#include "game/ui/card_slot/ui_shovel.h"

#include "engine/input/input_event_matcher.h"
#include "engine/input/input_map.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/button.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

UIShovel::UIShovel() : TextureRect("UIShovel") {
    set_texture("assets/image/card/shovel_slot.svg");
    set_expand(true);
    set_size(kSize);
    auto* shovel = make_child<Sprite2D>("Shovel");
    shovel->set_texture("assets/image/item/shovel.svg");
    shovel->set_position(kSize / 2.0);
    shovel->set_scale({0.7, 0.7});
    shovel_ = shovel;
    auto* button = make_child<Button>("Button");
    button->set_flat(true);
    button->set_size(kSize);
    button->pressed.connect(this, [this] { _on_button_pressed(); });
    set_process_unhandled_input(true);
}

void UIShovel::register_shortcut_action() {
    InputMap& map = InputMap::singleton();
    if (map.has_action(kShovelAction))
        return;
    map.add_action(kShovelAction);
    map.action_add_event(kShovelAction, InputEventMatcher::key(SDLK_s));
}

void UIShovel::_ready() {
    register_shortcut_action();
}

void UIShovel::_unhandled_input(InputEvent& event) {
    // A press that arrives while the slot or one of its parents is hidden is not accepted, so it
    // stays free for other handlers.
    if (!event.is_action_pressed(kShovelAction) || !is_visible_in_tree())
        return;
    _on_button_pressed();
    event.accept();
}

void UIShovel::_on_button_pressed() {
    // Hidden before the event goes out: a subscriber that answers at once with ui_shovel_appear
    // then leaves the picture shown, where the reverse order would hide it again.
    shovel_->set_visible(false);
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kMainGameClickShovel);
}

void UIShovel::ui_shovel_appear() {
    shovel_->set_visible(true);
}

bool UIShovel::is_shovel_shown() const {
    return shovel_->visible();
}

}  // namespace lk::game

/*
 * Feeds mouse and key events into the scene tree and tells beforehand whether a click would get to
 * a node. click_card and click_shovel post on the game's event bus instead of going through the
 * tree. reaches and reaching expect points on the screen, which screen_point makes from cells and
 * world positions.
 */
#include "harness/player_input.h"

#include <SDL_keyboard.h>

#include "engine/render/camera_2d.h"
#include "engine/render/letterbox.h"
#include "engine/ui/gui.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::harness {

void PlayerInput::move(Vector2 screen) {
    InputEventMouseMotion motion;
    motion.position = screen;
    tree_.push_input(motion);
}

// The motion goes first, so the pointer is already at the point when the button goes down; the
// release completes the click.
void PlayerInput::click(Vector2 screen, MouseButton button) {
    move(screen);
    for (bool pressed : {true, false}) {
        InputEventMouseButton event(button, pressed, screen);
        tree_.push_input(event);
    }
}

void PlayerInput::key(int keycode) {
    const auto code = SDL_Keycode(keycode);
    for (bool pressed : {true, false}) {
        InputEventKey event(code, SDL_GetScancodeFromKey(code), pressed);
        tree_.push_input(event);
    }
}

void PlayerInput::click_card(game::HeldCard& card) {
    // Without an event bus the call does nothing.
    if (game::EventBus* bus = game::EventBus::singleton())
        bus->push_event(game::events::kMainGameClickCard,
                        VariantList{Variant(static_cast<const Object*>(&card.card_node()))});
}

void PlayerInput::click_shovel() {
    if (game::EventBus* bus = game::EventBus::singleton())
        bus->push_event(game::events::kMainGameClickShovel);
}

// The order matters: the card must be chosen before the cell is clicked.
void PlayerInput::plant(game::HeldCard& card, const game::PlantCell& cell) {
    click_card(card);
    click(screen_point(cell));
}

bool PlayerInput::on_screen(Vector2 screen) {
    // The far edges are outside: x equal to kCanvasWidth is off the screen, x 0 is on it.
    return screen.x >= 0.0 && screen.x < double(kCanvasWidth) && screen.y >= 0.0 &&
           screen.y < double(kCanvasHeight);
}

namespace {

// A click that the GUI gives to `hit` (null: to none) reaches the node.
bool lands_on(const Control* hit, const Node& node) {
    // A control inside the node counts as the node; one lying elsewhere would take the click for
    // itself.
    return !hit || hit == &node || node.is_ancestor_of(hit);
}

}  // namespace

bool PlayerInput::reaches(Vector2 screen, const Node& node) const {
    if (!on_screen(screen))
        return false;
    Gui* gui = Gui::of(tree_);
    return lands_on(gui ? gui->control_at(screen) : nullptr, node);
}

std::vector<Vector2> PlayerInput::reaching(const std::vector<Aim>& aims) const {
    std::vector<Vector2> points;
    for (const Aim& aim : aims) {
        if (on_screen(aim.screen))
            points.push_back(aim.screen);
    }
    Gui* gui = Gui::of(tree_);
    if (!gui || points.empty())
        return points;
    // One query serves all points, and hits runs parallel to points, not to aims.
    const std::vector<Control*> hits = gui->controls_at(points);
    std::vector<Vector2> reached;
    size_t at = 0;
    for (const Aim& aim : aims) {
        // Repeats the test that filled points, and && advances the index only for aims on the
        // screen. If the second of three aims is off it, hits[0] belongs to the first and hits[1]
        // to the third.
        if (on_screen(aim.screen) && lands_on(hits[at++], *aim.node))
            reached.push_back(aim.screen);
    }
    return reached;
}

Vector2 PlayerInput::screen_point(const game::PlantCell& cell) const {
    // A cell's position is its corner, so half its size is added to aim at the middle.
    return screen_point(cell.global_position() + cell.size() / 2.0);
}

Vector2 PlayerInput::screen_point(Vector2 world) const {
    return Camera2D::world_to_screen(tree_, world);
}

}  // namespace lk::harness

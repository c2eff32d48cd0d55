#pragma once
// PlayerInput: the scenario's player at the window: pointer moves, clicks and key strokes pushed into
// the tree as the window pushes them (the GUI first, at points of the 800 x 600 screen), and the clicks
// on the seed bank's cards and the shovel, which the bank and the shovel icon publish on the event bus.
// Every call acts at once; the tree hears it before its next step.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/control.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/hand/held_card.h"

namespace lk::harness {

class PlayerInput {
  public:
    explicit PlayerInput(SceneTree& tree) : tree_(tree) {}

    void move(Vector2 screen);
    // Moves there, then presses and releases the button.
    void click(Vector2 screen, MouseButton button = MouseButton::Left);
    // Presses and releases the key (an SDL key code).
    void key(int keycode);
    void click_card(game::HeldCard& card);
    void click_shovel();
    // What a player does to plant: the card's click, then a click on the cell.
    void plant(game::HeldCard& card, const game::PlantCell& cell);
    // Where the middle of the cell is on the screen, through the camera.
    Vector2 screen_point(const game::PlantCell& cell) const;
    Vector2 screen_point(Vector2 world) const;
    // Whether a click at the point reaches the node: the point is on the screen and the GUI's control
    // there is none or one of the node's.
    bool reaches(Vector2 screen, const Node& node) const;
    struct Aim {
        Vector2 screen;
        const Node* node;
    };
    // The points of the aims whose click reaches their node, in order, from one look at the GUI.
    std::vector<Vector2> reaching(const std::vector<Aim>& aims) const;
    // Whether the point lies on the 800 x 600 screen, where a player can see and click.
    static bool on_screen(Vector2 screen);
    // The middle of a control of the GUI, which stands in screen points.
    static Vector2 middle_of(const Control& control) { return control.global_position() + control.size() / 2.0; }

  private:
    SceneTree& tree_;
};

}  // namespace lk::harness

#pragma once
// ItemBase: a garden tool. It lies in its toolbar button (hidden) until the button is pressed; in hand
// it follows the mouse. A left press on a tool in hand moves it to the press, hides its body and waits
// two physics steps, so its overlap area has met the cells under the press; then judge_is_curr_plant_cell
// decides between use_it and putting it back. Any right-button event puts it back. Putting back shows
// the button's icon again, hides the tool, moves it to (0, 0) (so every cell under it sees it leave)
// and plays "tap2" unless told to stay silent. A copy (clone_self) shows the tool's work beside it and
// hears no input. Game thread, in the garden screen.
#include <memory>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class UiItemButton;

class ItemBase : public Node2D {
  public:
    static constexpr int kZIndex = 200;

    ItemBase(std::string name, std::string_view picture, Vector2 area_size);

    WeakRef<UiItemButton> item_button;
    bool is_activate = false;
    bool is_mouse_button_pressed_wait = false;
    bool is_clone = true;

    Sprite2D& body() const { return *body_; }
    Area2D& area() const { return *area_; }

    // The toolbar button the tool lies in.
    virtual void bind_button(UiItemButton& button);
    virtual void activete_it(bool play_sfx = true);
    virtual void deactivate_it(bool play_sfx = true);
    virtual bool judge_is_curr_plant_cell() const { return false; }
    virtual void use_it() {}
    // A copy that plays the tool's work, added beside the tool at its place; null outside the tree.
    ItemBase* clone_self();

    void _process(double delta) override;
    void _unhandled_input(InputEvent& event) override;

  protected:
    // A fresh tool of the same kind.
    virtual std::unique_ptr<ItemBase> make_copy() const = 0;
    // A left press on the tool in hand.
    virtual void left_press(Vector2 at);
    Task press_and_use(Vector2 at);

  private:
    Sprite2D* body_;
    Area2D* area_;
};

}  // namespace lk::game

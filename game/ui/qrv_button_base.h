#pragma once
// QRVButtonBase: the common base of the game's push buttons (menus, dialogs, the store, the garden).
// While held down it sinks by (2, 2) over 0.1 s and springs back over 0.1 s when let go; its resting
// position is taken at its first press and kept, so a button its layout moved later still comes back
// there. A button named "QRV" restarts the running level when pressed (MainGameLeave). It plays no
// sound itself: screens give their buttons sounds (SoundManager::setup_ui_*_sound).
//
// Keyboard: the button takes focus, and while focused Enter, keypad Enter or Space work as the left
// mouse button: button_down on the key's press, button_up and pressed on its release. The press tween
// follows the button's process mode, so buttons of a menu that runs while paused still move.
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace lk::game {

class QRVButtonBase : public Button {
  public:
    static constexpr Vector2 kPressOffset{2.0, 2.0};
    static constexpr double kPressSeconds = 0.1;
    static constexpr std::string_view kRestartName = "QRV";

    QRVButtonBase() : QRVButtonBase("QRVButtonBase") {}
    explicit QRVButtonBase(std::string name, std::string text = {});

    // The resting position, none before the first press.
    const std::optional<Vector2>& original_pos() const { return original_pos_; }

    void _enter_tree() override;
    void _gui_input(InputEvent& event) override;

  protected:
    virtual void _on_button_down();
    virtual void _on_button_up();
    virtual void _on_pressed();

  private:
    void move_to(Vector2 target);

    std::optional<Vector2> original_pos_;
    Ref<Tween> current_tween_;
    bool connected_ = false;
    bool key_held_ = false;
};

}  // namespace lk::game

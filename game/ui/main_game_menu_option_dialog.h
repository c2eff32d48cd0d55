#pragma once
// MainGameMenuOptionDialog: the in-game menu. Opening it (the menu button, or Escape) waits 0.1 s, sets
// the pause reason Menu, plays "pause" and shows it; "返回游戏" (or Escape again) waits 0.1 s, plays
// "pause", hides it and clears only that reason, so a battle paused for another reason stays paused.
// Both waits run on through pauses; the last request within them wins.
//
// Rows: the music and sound volumes (linear bus volumes, written to the profile's settings at every
// change), the game speed ("倍速 1.0 倍"; hidden in fast-zombie levels), the zombie rate ("2倍出怪", the
// slider cut to a whole number), full screen. Buttons: the almanac (the not-implemented dialog while no
// almanac screen is registered), the console, restart, return to the start menu (MainGameLeave) and
// back to the battle. Speed and zombie rate last until the battle is left; neither is saved.
//
// A battle seldom opens its menu, so the frame alone is made with it: the rows and buttons are built the
// first time the menu is shown or one of them is asked for, the not-implemented dialog the first time it
// is needed. The console and the almanac's layer come from the interface when a button asks for them.
#include <functional>
#include <optional>

#include "engine/time/task.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "game/ui/dialog_error.h"
#include "game/ui/modal_frame.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class CanvasLayerConsole;

class MainGameMenuOptionDialog : public ModalFrame {
  public:
    static constexpr double kDelaySeconds = 0.1;
    static constexpr Vector2 kPanelSize{460.0, 470.0};
    static constexpr std::string_view kUnrealizedText = "该功能尚未实现，敬请期待。";
    // The speeds the game-speed slider offers.
    static constexpr double kMinTimeScale = 0.5;
    static constexpr double kMaxTimeScale = 3.0;
    static constexpr double kTimeScaleStep = 0.5;

    // The almanac opens on the node almanac_layer gives, above the paused battle.
    MainGameMenuOptionDialog(std::function<CanvasLayerConsole&()> console,
                             std::function<Node&()> almanac_layer);

    void appear_menu();
    void return_button_pressed();
    void encyclopedia();
    void resume_game();
    void return_main_menu();
    void _unrealized();
    void _on_button_console_pressed();

    // "倍速 <speed> 倍", the speed as a real ("1.0", "2.5").
    static std::string time_scale_text(double speed);
    // "<difficulty>倍出怪".
    static std::string difficulty_text(int difficulty);

    // The rows and buttons, built on first use.
    HSlider& slider(std::string_view row);
    Label& time_scale_label() { return rows().time_scale_label; }
    Label& difficulty_label() { return rows().difficulty_label; }
    Control& time_scale_row() { return rows().time_scale_row; }
    CheckBox& full_screen() { return rows().full_screen; }
    QRVButtonBase& button(std::string_view name);
    DialogError& unrealized_dialog();

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

  protected:
    void _on_escape() override { return_button_pressed(); }

  private:
    struct Rows {
        Control& time_scale_row;
        Label& time_scale_label;
        Label& difficulty_label;
        CheckBox& full_screen;
    };

    Rows& rows();
    Rows build_rows();
    // Once the rows and the menu are both made: their buttons get their sounds, and the rows show the
    // volumes, the speed and the window's state (the speed row hides in fast-zombie levels).
    void show_settings();
    Control* add_row(std::string name, std::string title, double y);
    HSlider* add_slider(Control& row, double min, double max, double step);
    QRVButtonBase* add_button(std::string name, std::string text, Rect2 rect,
                              void (MainGameMenuOptionDialog::*action)());
    Task change_after_delay(bool shown, int request);

    std::function<CanvasLayerConsole&()> console_;
    std::function<Node&()> almanac_layer_;
    std::optional<Rows> rows_;
    DialogError* unrealized_dialog_ = nullptr;
    int request_ = 0;
    bool wanted_shown_ = false;
};

}  // namespace lk::game

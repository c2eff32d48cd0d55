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

    // The almanac opens on almanac_layer, above the paused battle.
    MainGameMenuOptionDialog(CanvasLayerConsole& console, Node& almanac_layer);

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

    HSlider& slider(std::string_view row) const;
    Label& time_scale_label() const { return *time_scale_label_; }
    Label& difficulty_label() const { return *difficulty_label_; }
    Control& time_scale_row() const { return *time_scale_row_; }
    CheckBox& full_screen() const { return *full_screen_; }
    QRVButtonBase& button(std::string_view name) const;
    DialogError& unrealized_dialog() const { return *unrealized_dialog_; }

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

  protected:
    void _on_escape() override { return_button_pressed(); }

  private:
    Control* add_row(std::string name, std::string title, double y);
    HSlider* add_slider(Control& row, double min, double max, double step);
    QRVButtonBase* add_button(std::string name, std::string text, Rect2 rect,
                              void (MainGameMenuOptionDialog::*action)());
    Task change_after_delay(bool shown, int request);

    WeakRef<CanvasLayerConsole> console_;
    WeakRef<Node> almanac_layer_;
    Control* time_scale_row_;
    Label* time_scale_label_;
    Label* difficulty_label_;
    CheckBox* full_screen_;
    DialogError* unrealized_dialog_;
    int request_ = 0;
    bool wanted_shown_ = false;
};

}  // namespace lk::game

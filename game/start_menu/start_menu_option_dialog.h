#pragma once
// StartMenuOptionDialog: the start menu's options: a music slider and a sound slider (the linear
// volumes of the buses "BGM" and "SFX"; each change is applied and saved at once) and a full-screen
// check button that starts checked iff the window is in full screen. appear_menu and
// return_button_pressed show and hide it after 0.1 s of real time, and while shown it is modal:
// it takes all input, so nothing of the menu under it hears a click or a key.
#include "engine/time/task.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class StartMenuOptionDialog : public TextureRect {
  public:
    static constexpr double kShowDelay = 0.1;

    StartMenuOptionDialog();

    void appear_menu();
    void return_button_pressed();

    HSlider* music_slider() const { return music_; }
    HSlider* sound_slider() const { return sound_; }
    CheckBox* full_screen() const { return full_screen_; }

    void _ready() override;

  private:
    Task show_later(bool shown);

    HSlider* music_;
    HSlider* sound_;
    CheckBox* full_screen_;
};

}  // namespace lk::game

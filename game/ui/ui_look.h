#pragma once
// UiLook: the one look of the game's interface (res/assets/README.md): wooden buttons with cream text, wooden
// check boxes and sliders, parchment panels in a wooden frame, labels outlined in ink. Screens dress their
// controls through it, so every dialog and menu reads as the same game.
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace lk::game {

class UiLook {
  public:
    static constexpr Color kInk{0.169f, 0.129f, 0.094f, 1.0f};    // #2B2118
    static constexpr Color kPaper{0.953f, 0.898f, 0.753f, 1.0f};  // #F3E5C0
    static constexpr Color kText{0.227f, 0.165f, 0.102f, 1.0f};   // #3A2A1A
    static constexpr Color kSunLight{1.0f, 0.965f, 0.69f, 1.0f};  // #FFF6B0
    static constexpr Color kSunGlow{1.0f, 0.702f, 0.0f, 1.0f};    // #FFB300
    static constexpr Color kRed{0.753f, 0.224f, 0.169f, 1.0f};    // #C0392B
    static constexpr Color kGreen{0.427f, 0.745f, 0.271f, 1.0f};  // #6DBE45
    static constexpr Color kDim{0.05f, 0.04f, 0.03f, 0.45f};      // behind a modal dialog
    static constexpr int kButtonFontSize = 18;
    static constexpr int kTextFontSize = 18;
    static constexpr int kTitleFontSize = 24;

    // Wooden pictures for every state, cream text outlined in ink.
    static void dress_button(Button& button);
    // A wooden box ticked in green, ink text on parchment.
    static void dress_check_box(CheckBox& box, int font_size = kTextFontSize);
    // A wooden groove filling with green, a wooden grabber.
    static void dress_slider(HSlider& slider);
    // Parchment in a wooden frame.
    static void dress_panel(Panel& panel);
    // Ink text on parchment.
    static void dress_text(Label& label, int font_size = kTextFontSize);
    // Cream text outlined in ink, for titles and words over the lawn.
    static void dress_title(Label& label, int font_size = kTitleFontSize);
};

}  // namespace lk::game

#pragma once
// MenuLook: makes the controls of the screens around the battle in the game's one look (UiLook): its
// push buttons (QRVButtonBase), framed panels and the two kinds of lettering, placed under a parent.
// The screens connect and arrange what it makes.
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/ui/qrv_button_base.h"
#include "game/ui/ui_look.h"

namespace lk::game {

class MenuLook {
  public:
    static QRVButtonBase* button(Node* parent, std::string name, std::string text, Rect2 rect);
    static Panel* panel(Node* parent, std::string name, Rect2 rect);
    // Light lettering outlined in ink, centred (titles over pictures).
    static Label* title(Node* parent, std::string name, std::string text, Rect2 rect,
                        int font_size = UiLook::kTitleFontSize);
    // Ink text on parchment, wrapped.
    static Label* text(Node* parent, std::string name, std::string text, Rect2 rect,
                       int font_size = UiLook::kTextFontSize);
};

}  // namespace lk::game

#pragma once
// UiItemButton: a button of the garden's toolbar: a framed slot with its tool's icon ("ItemTexture").
// A press hides the icon (the tool is in hand) and emits ui_item_button_signal.
#include "engine/core/signal.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class UiItemButton : public TextureButton {
  public:
    static constexpr Vector2 kSize{64.0, 64.0};

    UiItemButton(std::string name, std::string_view icon);

    TextureRect& item_texture() const { return *item_texture_; }

    Signal<> ui_item_button_signal;

  private:
    TextureRect* item_texture_;
};

}  // namespace lk::game

#pragma once
// UIShovel: the shovel's slot beside the bank. A click hides the shovel picture ("Shovel") and
// publishes "main_game_click_shovel" for the hand; ui_shovel_appear shows the picture again when the
// shovel leaves the hand. The card manager shows the slot in the main game of a level with the shovel.
// The key of the action "ShortcutKeys_Shovel" (S unless the player bound another) clicks it while it
// shows, whichever bank the level has.
#include <string_view>

#include "engine/ui/texture_rect.h"
#include "game/battle_seams/shovel_slot.h"

namespace lk::game {

class UIShovel : public TextureRect, public ShovelSlot {
  public:
    static constexpr Vector2 kSize{70.0, 72.0};
    static constexpr std::string_view kShovelAction = "ShortcutKeys_Shovel";

    UIShovel();

    void _on_button_pressed();
    void ui_shovel_appear() override;
    bool is_shovel_shown() const;
    // Registers the action with S when it is missing, so a player's binding stands.
    static void register_shortcut_action();

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

  private:
    CanvasItem* shovel_;
};

}  // namespace lk::game

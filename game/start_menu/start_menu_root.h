#pragma once
// StartMenuRoot: the start menu, the first screen and the hub of the others. Entering it reads the
// current profile's early-progress marker into the `success` switch, plays "Idle" on the cloud's, the
// leaf's and its own animation players, gives its buttons the menu sounds, plays its music and puts the
// game speed back to 1. Its children "Dialog" (not implemented yet), "Dialog_Help", "User" (the
// profile panel, which opens by itself while there is no profile) and "StartMenuOptionDialog".
//
// The buttons call the operations below. A screen that the game does not have yet (no builder under
// its path) shows the not-implemented dialog instead, so no button ever leads nowhere. The custom
// button opens the custom-level screen; the challenge screen has a button of its own.
#include <string>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "engine/ui/control.h"
#include "game/core/main_scene_registry.h"

namespace lk::game {

class StartMenuRoot : public Control {
  public:
    static constexpr std::string_view kMusic = "res://assets/audio/BGM/start_menu.mp3";
    static constexpr std::string_view kMultiplayerMenu = "scenes/multiplayer/multiplayer_menu";

    StartMenuRoot();

    void _on_button_1_pressed();
    void _on_button_2_pressed();
    void _on_button_3_pressed();
    void _on_button_4_pressed();
    void _on_challenge_button_pressed();
    void _on_custom_button_pressed();
    void _on_multiplayer_button_pressed();
    void _on_item_button_1_pressed();
    void _on_item_button_2_pressed();
    void _on_item_button_3_pressed();
    void _on_option_button_1_pressed();
    void _on_option_button_2_pressed();
    void _on_option_button_3_pressed();
    void _on_full_screen_button_toggled(bool on);
    void _on_button_update_user_pressed();
    void _unrealized();

    void _ready() override;

  private:
    // Clears the level to play and opens a level-choice screen.
    void open_level_choice(MainScenes screen);
    // Changes to the screen's scene, or shows the not-implemented dialog when the game has none.
    void open_scene(const std::string* path);
};

}  // namespace lk::game

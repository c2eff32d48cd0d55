#pragma once
// MainGameInterface: the battle's interface, on its interface layer: the wave progress bar with the
// level's name, the big words, the menu button with the in-game menu, the console, the game-over dialog,
// the frame-rate label and a layer for the almanac above them. It gives the battle root its wave display
// (wave_display) and its words (ui_remind_word). Everything but the bar and the words keeps working while
// the game is paused.
//
// Most battles never open the console, the almanac or the game-over dialog, so each is built the first
// time it is asked for (the menu's buttons, the zombies-won words), in its place among the children; the
// menu's frame is made at once, its rows when it is first shown.
#include "engine/render/canvas_layer.h"
#include "game/ui/canvas_layer_console.h"
#include "game/ui/flag_progress_bar.h"
#include "game/ui/game_over_dialog.h"
#include "game/ui/label_zhen_lv.h"
#include "game/ui/main_game_menu_appear_button.h"
#include "game/ui/main_game_menu_option_dialog.h"
#include "game/ui/main_game_wave_display.h"
#include "game/ui/ui_remind_word.h"

namespace lk::game {

class ResourceLevelData;

class MainGameInterface : public Control {
  public:
    MainGameInterface();

    // The level's name as the bar shows it ("冒险模式 1-3"); empty for a level without a place.
    static std::string level_name(const ResourceLevelData& level);

    FlagProgressBar& flag_progress_bar() const { return *flag_progress_bar_; }
    UIRemindWord& ui_remind_word() const { return *ui_remind_word_; }
    MainGameMenuAppearButton& menu_button() const { return *menu_button_; }
    MainGameMenuOptionDialog& menu() const { return *menu_; }
    CanvasLayerConsole& console();
    GameOverDialog& game_over_dialog();
    CanvasLayer& almanac_layer();
    WaveProgressDisplay& wave_display() { return wave_display_; }

    void _ready() override;

  private:
    FlagProgressBar* flag_progress_bar_;
    UIRemindWord* ui_remind_word_;
    CanvasLayer* almanac_layer_;
    CanvasLayerConsole* console_;
    MainGameMenuOptionDialog* menu_;
    MainGameMenuAppearButton* menu_button_;
    GameOverDialog* game_over_dialog_;
    MainGameWaveDisplay wave_display_;
};

}  // namespace lk::game

/*
 * Gives the menu button its fixed place and its processing during pauses, and adds a sound to the
 * inherited press-down.
 */
#include "game/ui/main_game_menu_appear_button.h"

#include "game/core/sound_manager.h"

namespace lk::game {

MainGameMenuAppearButton::MainGameMenuAppearButton()
    : QRVButtonBase("MainGameMenuButton", std::string(kText)) {
    set_process_mode(ProcessMode::Always);
    set_rect({{694.0, 4.0}, {100.0, 38.0}});
}

void MainGameMenuAppearButton::_on_button_down() {
    // The base handler is called first to keep its own press-down work; without a SoundManager
    // only the extra sound is missing.
    QRVButtonBase::_on_button_down();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("gravebutton");
}

}  // namespace lk::game

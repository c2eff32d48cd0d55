/*
 * Ties the rain sound to the node's time in the tree: entering starts it, given a main game and a
 * sound manager, and leaving stops it.
 */
#include "game/main_game_item/scenery/rain_overlay.h"

#include "game/core/global.h"
#include "game/core/sound_manager.h"

namespace lk::game {

RainOverlay::RainOverlay(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    set_process(true);
}

void RainOverlay::_enter_tree() {
    Control::_enter_tree();
    Global* global = Global::singleton();
    SoundManager* sound = SoundManager::singleton();
    if (global && global->main_game() && sound)
        sound->play_rain_SFX();
}

void RainOverlay::_exit_tree() {
    // The stop does not ask for a main game, which may already be gone by now.
    if (SoundManager* sound = SoundManager::singleton())
        sound->stop_rain_SFX();
    Control::_exit_tree();
}

}  // namespace lk::game

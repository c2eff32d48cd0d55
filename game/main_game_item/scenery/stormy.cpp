#include "game/main_game_item/scenery/stormy.h"

#include <cmath>

#include "engine/render/canvas_painter.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"

namespace lk::game {

Stormy::Stormy() : Control("Stormy") {
    set_mouse_filter(MouseFilter::Ignore);
    set_process(true);
}

bool Stormy::is_flashing() const {
    return time_ >= kFlashEverySeconds - kFlashSeconds;
}

void Stormy::_enter_tree() {
    Control::_enter_tree();
    Global* global = Global::singleton();
    SoundManager* sound = SoundManager::singleton();
    if (global && global->main_game() && sound)
        sound->play_rain_SFX();
}

void Stormy::_exit_tree() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->stop_rain_SFX();
    Control::_exit_tree();
}

void Stormy::_process(double delta) {
    time_ = std::fmod(time_ + delta, kFlashEverySeconds);
}

void Stormy::_draw(CanvasPainter& painter) const {
    painter.draw_rect(Rect2({}, size()), is_flashing() ? kFlash : kDark);
}

}  // namespace lk::game

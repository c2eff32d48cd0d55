/*
 * Builds the options panel in code and links its sliders to the sound manager and the stored
 * configuration. The constructor lays out and connects the controls and leaves the panel hidden;
 * _ready fills in the current values; showing and hiding both go through the delayed show_later.
 */
#include "game/start_menu/start_menu_option_dialog.h"

#include "engine/platform/display_state.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

HSlider* volume_slider(Node* parent, std::string name, Rect2 rect) {
    auto* slider = parent->make_child<HSlider>(std::move(name));
    slider->set_min(0.0);
    slider->set_max(1.0);
    slider->set_step(0.01);
    UiLook::dress_slider(*slider);
    slider->set_rect(rect);
    return slider;
}

// Runs on every change a slider signals. Sound manager and configuration are looked up
// independently, so the absence of one does not stop the other's part.
void set_volume_and_save(SoundManager::Bus bus, double linear) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->set_volume(bus, linear);
    const Global* global = Global::singleton();
    if (ConfigService* config = global ? global->config_service() : nullptr)
        config->save_config();
}

}  // namespace

StartMenuOptionDialog::StartMenuOptionDialog() : TextureRect("StartMenuOptionDialog") {
    set_texture("res://assets/image/ui/dialog_panel.svg");
    set_expand(true);
    set_rect({{230, 140}, {340, 300}});
    MenuLook::title(this, "Title", "选项", {{0, 18}, {340, 40}}, 26);
    MenuLook::text(this, "MusicLabel", "音乐", {{36, 80}, {80, 28}}, 18);
    music_ = volume_slider(this, "Music", {{120, 84}, {180, 20}});
    MenuLook::text(this, "SoundLabel", "音效", {{36, 124}, {80, 28}}, 18);
    sound_ = volume_slider(this, "Sound", {{120, 128}, {180, 20}});
    full_screen_ = make_child<CheckBox>("FullScreen");
    full_screen_->set_text("全屏");
    UiLook::dress_check_box(*full_screen_);
    full_screen_->set_rect({{36, 166}, {200, 30}});
    Button* back = MenuLook::button(this, "Return", "返回", {{100, 226}, {140, 44}});
    back->pressed.connect(this, [this] { return_button_pressed(); });
    music_->value_changed.connect(this, [](double v) { set_volume_and_save(SoundManager::Bus::BGM, v); });
    sound_->value_changed.connect(this, [](double v) { set_volume_and_save(SoundManager::Bus::SFX, v); });
    // Starts hidden and deaf to the mouse, the same state show_later(false) restores.
    hide();
    set_mouse_filter(MouseFilter::Ignore);
    set_modal(true);
}

void StartMenuOptionDialog::_ready() {
    if (SoundManager* sound = SoundManager::singleton()) {
        sound->setup_ui_main_game_sound(this);
        // Set without a signal, since value_changed is already connected and would write the
        // configuration merely because the dialog opened.
        music_->set_value_no_signal(sound->get_volum(SoundManager::Bus::BGM));
        sound_->set_value_no_signal(sound->get_volum(SoundManager::Bus::SFX));
    }
    // Also silent, so that showing the current mode does not look like a request to change it.
    full_screen_->set_pressed_no_signal(DisplayState::singleton().fullscreen());
}

void StartMenuOptionDialog::appear_menu() {
    run(show_later(true));
}

void StartMenuOptionDialog::return_button_pressed() {
    run(show_later(false));
}

Task StartMenuOptionDialog::show_later(bool shown) {
    // Real time keeps the delay at 0.1 s whatever the game's time scale is.
    co_await wait(kShowDelay, Clock::Real);
    set_visible(shown);
    // The mouse filter has to change along with the visibility: Stop while shown, Ignore while
    // hidden.
    set_mouse_filter(shown ? MouseFilter::Stop : MouseFilter::Ignore);
}

}  // namespace lk::game

/*
 * Shows a list of texts one after another on a small panel in its own canvas layer, then removes
 * itself. _init_info starts the show_texts coroutine, which owns the list by value, so the texts
 * outlive the caller across the waits.
 */
#include "game/ui/reminder_information.h"

#include "game/core/scene_registry.h"
#include "game/ui/ui_look.h"

namespace lk::game {

ReminderInformation::ReminderInformation() : CanvasLayer("ReminderInformation") {
    set_layer(kLayer);
    set_process_mode(ProcessMode::Always);
    panel_ = make_child<Panel>("Panel");
    UiLook::dress_panel(*panel_);
    panel_->set_mouse_filter(Control::MouseFilter::Ignore);
    panel_->set_rect({{180.0, 470.0}, {440.0, 90.0}});
    label_ = panel_->make_child<Label>("Label");
    UiLook::dress_text(*label_);
    label_->set_autowrap(true);
    label_->set_horizontal_alignment(HorizontalAlignment::Center);
    label_->set_vertical_alignment(VerticalAlignment::Center);
    label_->set_rect({{24.0, 16.0}, {392.0, 58.0}});
}

void ReminderInformation::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::REMINDER_INFORMATION.path());
    // Registering again is harmless: an existing entry under the path is kept.
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<ReminderInformation>(); });
}

void ReminderInformation::_init_info(std::vector<std::string> texts, double seconds) {
    // Set before run, because show_texts reads it for each wait.
    exist_time_ = seconds;
    run(show_texts(std::move(texts)));
}

Task ReminderInformation::show_texts(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        label_->set_text(std::move(text));
        co_await wait(exist_time_, Clock::Scaled);
    }
    // An empty list comes straight here, with no wait.
    queue_free();
}

}  // namespace lk::game

/*
 * Builds the battle's pause menu on demand and turns its controls into calls on the sound,
 * settings and scene services. rows() is the gate to the controls: its first call builds them and,
 * once the node is ready, has show_settings load the current values. Opening and closing both go
 * through change_after_delay, where request_ lets a later request cancel an earlier one, while
 * wanted_shown_ records the goal before visibility catches up. Sliders act as they move; buttons
 * call member functions through add_button.
 */
#include "game/ui/main_game_menu_option_dialog.h"

#include <cmath>
#include <cstdio>

#include "engine/input/input_event.h"
#include "engine/platform/display_state.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "game/core/config_service.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/core/tree_pause_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/ui/canvas_layer_console.h"
#include "game/ui/main_game_leave.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

constexpr double kRowLeft = 36.0;
constexpr double kRowWidth = 388.0;
constexpr double kTitleWidth = 150.0;

void play_pause_sound() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("pause");
}

void set_volume_and_save(SoundManager::Bus bus, double linear) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->set_volume(bus, linear);
    if (Global* global = Global::singleton(); global && global->config_service())
        global->config_service()->save_config();
}

double volume_of(SoundManager::Bus bus) {
    const SoundManager* sound = SoundManager::singleton();
    return sound ? sound->get_volum(bus) : 1.0;
}

}  // namespace

MainGameMenuOptionDialog::MainGameMenuOptionDialog(std::function<CanvasLayerConsole&()> console,
                                                   std::function<Node&()> almanac_layer)
    : ModalFrame("MainGameMenuOptionDialog", kPanelSize),
      console_(std::move(console)),
      almanac_layer_(std::move(almanac_layer)) {
    // Escape opens and closes the menu from anywhere in the battle.
    set_process_unhandled_input(true);
}

MainGameMenuOptionDialog::Rows& MainGameMenuOptionDialog::rows() {
    if (!rows_) {
        // build_rows must not call rows(), slider() or button(): rows_ is still empty while it
        // runs, so they would build again without end. show_settings may, since it runs after
        // emplace.
        rows_.emplace(build_rows());
        // Before the node is ready the loading is left to _ready, which calls show_settings when
        // rows_ is already set.
        if (is_node_ready())
            show_settings();
    }
    return *rows_;
}

MainGameMenuOptionDialog::Rows MainGameMenuOptionDialog::build_rows() {
    auto* title = panel().make_child<Label>("Title");
    UiLook::dress_title(*title, 26);
    title->set_text("游戏暂停");
    title->set_horizontal_alignment(HorizontalAlignment::Center);
    title->set_rect({{kRowLeft, 22.0}, {kRowWidth, 34.0}});

    Control* music = add_row("Music", "音乐音量", 66.0);
    add_slider(*music, 0.0, 1.0, 0.05)->value_changed.connect(this, [](double v) {
        set_volume_and_save(SoundManager::Bus::BGM, v);
    });
    Control* effects = add_row("SoundEffect", "音效音量", 106.0);
    add_slider(*effects, 0.0, 1.0, 0.05)->value_changed.connect(this, [](double v) {
        set_volume_and_save(SoundManager::Bus::SFX, v);
    });

    Control* time_scale_row = add_row("TimeScale", "", 146.0);
    auto* time_scale_label = time_scale_row->get_node_as<Label>("Label");
    add_slider(*time_scale_row, kMinTimeScale, kMaxTimeScale, kTimeScaleStep)
        ->value_changed.connect(this, [time_scale_label](double v) {
            if (Global* global = Global::singleton())
                global->set_time_scale(v);
            time_scale_label->set_text(time_scale_text(v));
        });
    Control* difficulty = add_row("Difficulty", difficulty_text(1), 186.0);
    auto* difficulty_label = difficulty->get_node_as<Label>("Label");
    add_slider(*difficulty, 1.0, 5.0, 0.5)->value_changed.connect(this, [difficulty_label](double v) {
        if (Global* global = Global::singleton()) {
            global->set_difficulty(v);
            // The label shows the value Global holds, read back as a whole number, so at a slider
            // value of 2.5 it reads "2倍出怪".
            difficulty_label->set_text(difficulty_text(global->difficulty()));
        }
    });

    auto* full_screen = panel().make_child<CheckBox>("FullScreen");
    full_screen->set_text("全屏");
    UiLook::dress_check_box(*full_screen);
    full_screen->set_focus_mode(FocusMode::All);
    full_screen->set_rect({{kRowLeft, 228.0}, {160.0, 28.0}});
    full_screen->toggled.connect(this, [](bool on) { DisplayState::singleton().set_fullscreen(on); });

    constexpr double kHalf = 186.0;
    // Right column: 36 + 388 - 186 = 238. The left one ends at 36 + 186 = 222, which leaves a gap
    // of 16.
    const double right = kRowLeft + kRowWidth - kHalf;
    add_button("Encyclopedia", "图鉴", {{kRowLeft, 268.0}, {kHalf, 42.0}},
               &MainGameMenuOptionDialog::encyclopedia);
    add_button("Console", "控制台", {{right, 268.0}, {kHalf, 42.0}},
               &MainGameMenuOptionDialog::_on_button_console_pressed);
    add_button("Restart", "重新开始", {{kRowLeft, 318.0}, {kHalf, 42.0}},
               &MainGameMenuOptionDialog::resume_game);
    add_button("MainMenu", "主菜单", {{right, 318.0}, {kHalf, 42.0}},
               &MainGameMenuOptionDialog::return_main_menu);
    add_button("Return", "返回游戏", {{kRowLeft + (kRowWidth - kHalf) / 2.0, 378.0}, {kHalf, 46.0}},
               &MainGameMenuOptionDialog::return_button_pressed);
    return {*time_scale_row, *time_scale_label, *difficulty_label, *full_screen};
}

DialogError& MainGameMenuOptionDialog::unrealized_dialog() {
    if (!unrealized_dialog_) {
        unrealized_dialog_ = make_child<DialogError>("DialogUnrealized");
        unrealized_dialog_->title().set_text("敬请期待");
        unrealized_dialog_->update_text(std::string(kUnrealizedText));
        // Under the frame's focus mark, as every child made with the frame.
        move_child(unrealized_dialog_, panel().index_in_parent() + 1);
        // This dialog is a sibling of the panel, so the call show_settings makes on the panel does
        // not cover it.
        if (SoundManager* sound = SoundManager::singleton())
            sound->setup_ui_main_game_sound(unrealized_dialog_);
    }
    return *unrealized_dialog_;
}

Control* MainGameMenuOptionDialog::add_row(std::string name, std::string title, double y) {
    auto* row = panel().make_child<Control>(std::move(name));
    row->set_mouse_filter(MouseFilter::Ignore);
    row->set_rect({{kRowLeft, y}, {kRowWidth, 32.0}});
    // The fixed name is a lookup key: build_rows fetches this label by it, as slider() fetches
    // "HSlider".
    auto* label = row->make_child<Label>("Label");
    UiLook::dress_text(*label);
    label->set_text(std::move(title));
    label->set_vertical_alignment(VerticalAlignment::Center);
    label->set_rect({{0.0, 0.0}, {kTitleWidth, 32.0}});
    return row;
}

HSlider* MainGameMenuOptionDialog::add_slider(Control& row, double min, double max, double step) {
    auto* slider = row.make_child<HSlider>("HSlider");
    slider->set_min(min);
    slider->set_max(max);
    slider->set_step(step);
    UiLook::dress_slider(*slider);
    slider->set_rect({{kTitleWidth + 8.0, 6.0}, {kRowWidth - kTitleWidth - 8.0, 20.0}});
    return slider;
}

QRVButtonBase* MainGameMenuOptionDialog::add_button(std::string name, std::string text, Rect2 rect,
                                                    void (MainGameMenuOptionDialog::*action)()) {
    auto* button = panel().make_child<QRVButtonBase>(std::move(name), std::move(text));
    button->set_rect(rect);
    button->pressed.connect(this, [this, action] { (this->*action)(); });
    return button;
}

// Finds the slider by its path, such as "Music/HSlider", which exists only after rows() has built
// it. The result is dereferenced unchecked, so row must be a name build_rows passes to add_row.
HSlider& MainGameMenuOptionDialog::slider(std::string_view row) {
    rows();
    return *panel().get_node_as<HSlider>(std::string(row) + "/HSlider");
}

QRVButtonBase& MainGameMenuOptionDialog::button(std::string_view name) {
    rows();
    return *panel().get_node_as<QRVButtonBase>(name);
}

std::string MainGameMenuOptionDialog::time_scale_text(double speed) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", speed);
    std::string written = text;
    // %g drops the fraction of a whole number: 1.0 gives "1" and becomes "1.0", while 2.5 is left
    // as it is. Testing for e keeps ".0" off an exponent form such as 1e+06.
    if (written.find_first_of(".e") == std::string::npos)
        written += ".0";
    return "倍速 " + written + " 倍";
}

std::string MainGameMenuOptionDialog::difficulty_text(int difficulty) {
    return std::to_string(difficulty) + "倍出怪";
}

void MainGameMenuOptionDialog::_ready() {
    ModalFrame::_ready();
    if (rows_)
        show_settings();
}

void MainGameMenuOptionDialog::show_settings() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_main_game_sound(&panel());
    // The setters without signal matter: value_changed would write the volumes back and save the
    // config merely because the rows were built.
    slider("Music").set_value_no_signal(volume_of(SoundManager::Bus::BGM));
    slider("SoundEffect").set_value_no_signal(volume_of(SoundManager::Bus::SFX));
    const Global* global = Global::singleton();
    const double speed = global ? global->time_scale() : 1.0;
    slider("TimeScale").set_value_no_signal(speed);
    rows_->time_scale_label.set_text(time_scale_text(speed));
    const MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    if (battle && battle->game_para && battle->game_para->is_fast_zombie)
        rows_->time_scale_row.set_visible(false);
    rows_->full_screen.set_pressed_no_signal(DisplayState::singleton().fullscreen());
}

// While the menu is open, ModalFrame::_gui_input takes Escape and reaches return_button_pressed
// through _on_escape; this handler serves the other times, above all opening. Key repeats are
// skipped, so holding Escape acts once.
void MainGameMenuOptionDialog::_unhandled_input(InputEvent& event) {
    const auto* key = event.as<InputEventKey>();
    if (!key || !key->pressed || key->echo || key->keycode != SDLK_ESCAPE)
        return;
    event.accept();
    // Tests the goal, not is_shown(): a second Escape during the delay must reverse the first,
    // while is_shown() still gives the old state.
    if (wanted_shown_)
        return_button_pressed();
    else
        appear_menu();
}

void MainGameMenuOptionDialog::appear_menu() {
    wanted_shown_ = true;
    // The new number makes any change still waiting stale when it wakes.
    run(change_after_delay(true, ++request_));
}

void MainGameMenuOptionDialog::return_button_pressed() {
    wanted_shown_ = false;
    run(change_after_delay(false, ++request_));
}

Task MainGameMenuOptionDialog::change_after_delay(bool shown, int request) {
    co_await wait(kDelaySeconds, Clock::Scaled);
    // Example: Escape twice within the delay gives requests 1 and 2. Request 1 wakes, sees that
    // request_ is 2 and ends; request 2 wants the menu hidden, finds it hidden and ends too, so
    // there is no sound and no pause.
    if (request != request_ || shown == is_shown())
        co_return;
    TreePauseManager* pauses = TreePauseManager::singleton();
    // Pausing comes before showing, and on closing the pause ends after hiding, so the Menu reason
    // covers the whole time the menu is visible.
    if (shown && pauses)
        pauses->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    play_pause_sound();
    // Read anew at each opening and closing. On the first opening this call may also build the
    // rows, which must be there before set_shown gives focus to the panel's first control.
    full_screen().set_pressed_no_signal(DisplayState::singleton().fullscreen());
    set_shown(shown);
    if (!shown && pauses)
        pauses->end_tree_pause(TreePauseManager::E_PauseFactor::Menu);
}

void MainGameMenuOptionDialog::encyclopedia() {
    const Global* global = Global::singleton();
    const std::string* almanac =
        global ? global->main_scene_registry().get_main_scene(MainScenes::Almanac) : nullptr;
    // The almanac needs both a path in the registry and a scene in the library under that path; if
    // either is lacking, the not-implemented dialog appears.
    if (!almanac || !SceneLibrary::singleton().has(*almanac)) {
        _unrealized();
        return;
    }
    // A null instance makes the press do nothing; otherwise ownership passes to the layer.
    if (std::unique_ptr<Node> screen = SceneLibrary::singleton().instance(*almanac))
        almanac_layer_().add_child(std::move(screen));
}

void MainGameMenuOptionDialog::resume_game() {
    if (tree())
        MainGameLeave::restart(*tree());
}

void MainGameMenuOptionDialog::return_main_menu() {
    if (tree())
        MainGameLeave::return_main_menu(*tree());
}

void MainGameMenuOptionDialog::_unrealized() {
    unrealized_dialog().appear_dialog();
}

void MainGameMenuOptionDialog::_on_button_console_pressed() {
    console_().appear_canvas_layer_control();
}

}  // namespace lk::game

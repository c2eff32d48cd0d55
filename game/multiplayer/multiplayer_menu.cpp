/*
 * Builds the two-player setup screen in code and lets its widgets edit one match record. The
 * constructor creates the widgets and connects their signals; _ready() then creates the record
 * that the handlers write to, so no handler may run before it. The device and map handlers change
 * the record first and retint the buttons from it afterwards, so the tints only mirror the record
 * and hold no state of their own. Start loads the level, and only when that succeeds does it hand
 * the record and the level to Global and change the scene.
 */
#include "game/multiplayer/multiplayer_menu.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/texture_rect.h"
#include "game/core/global.h"
#include "game/core/main_scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/multiplayer/multiplayer_keybind_dialog.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr std::string_view kBackdrop = "assets/image/multiplayer/multiplayer_menu_bg.svg";
constexpr std::string_view kHelp =
    "一人守护植物，一人指挥僵尸。植物方用阳光种植物，僵尸方收集落下的脑子，用僵尸卡把僵尸放进草坪右边的格子。"
    "僵尸走进房子，僵尸方获胜；植物方守住时限，就能捡起奖杯获胜。";

// White is the neutral modulate, so the same call both marks a button and clears an earlier mark.
void tint(QRVButtonBase& button, bool chosen) {
    button.set_modulate(chosen ? MultiplayerMenu::kChosenTint : Color{1.0f, 1.0f, 1.0f, 1.0f});
}

LineEdit* name_input(Control& parent, std::string name, Rect2 rect) {
    auto* input = parent.make_child<LineEdit>(std::move(name));
    input->set_rect(rect);
    input->set_font_size(18);
    input->set_max_length(16);
    return input;
}

}  // namespace

MultiplayerMenu::MultiplayerMenu() : Control("MultiplayerMenu") {
    set_rect({{0, 0}, {800, 600}});
    auto* backdrop = make_child<TextureRect>("Backdrop");
    backdrop->set_texture(kBackdrop);
    backdrop->set_expand(true);
    backdrop->set_rect({{0, 0}, {800, 600}});
    // The picture covers the whole 800 x 600 menu, so it is told to ignore the mouse and leave
    // clicks to the controls.
    backdrop->set_mouse_filter(MouseFilter::Ignore);
    MenuLook::title(this, "Title", "双人对战", {{250, 18}, {300, 44}}, 30);

    MenuLook::text(this, "P1Label", "1P", {{160, 106}, {50, 32}});
    p1_name_ = name_input(*this, "P1Name", {{210, 100}, {200, 40}});
    p1_keyboard_ = MenuLook::button(this, "P1Keyboard", "键盘", {{430, 100}, {100, 40}});
    p1_mouse_ = MenuLook::button(this, "P1Mouse", "鼠标", {{540, 100}, {100, 40}});
    MenuLook::text(this, "P2Label", "2P", {{160, 162}, {50, 32}});
    p2_name_ = name_input(*this, "P2Name", {{210, 156}, {200, 40}});
    p2_keyboard_ = MenuLook::button(this, "P2Keyboard", "键盘", {{430, 156}, {100, 40}});
    p2_mouse_ = MenuLook::button(this, "P2Mouse", "鼠标", {{540, 156}, {100, 40}});
    // record_ is still null while these are connected. The lambdas capture this and look at
    // record_ only when the signal fires, so they find the record that _ready() makes later.
    p1_name_->text_changed.connect(this, [this](const std::string& text) { record_->player_1_name = text; });
    p2_name_->text_changed.connect(this, [this](const std::string& text) { record_->player_2_name = text; });
    p1_keyboard_->pressed.connect(this, [this] { _on_p1_keyboard_pressed(); });
    p1_mouse_->pressed.connect(this, [this] { _on_p1_mouse_pressed(); });
    p2_keyboard_->pressed.connect(this, [this] { _on_p2_keyboard_pressed(); });
    p2_mouse_->pressed.connect(this, [this] { _on_p2_mouse_pressed(); });

    allow_ban_ = make_child<CheckBox>("AllowBan");
    allow_ban_->set_text("允许禁卡");
    UiLook::dress_check_box(*allow_ban_);
    allow_ban_->set_rect({{210, 212}, {200, 34}});
    allow_ban_->toggled.connect(this, [this](bool on) { _on_allow_ban_toggled(on); });

    MenuLook::text(this, "MapLabel", "地图", {{160, 266}, {50, 32}});
    map_grid_ = make_child<GridContainer>("MapGrid");
    map_grid_->set_columns(3);
    map_grid_->set_separation(16, 12);
    // Six 120 x 40 buttons in three columns make two rows, which fit between y 262 and the buttons
    // at y 380. The grid stays empty until build_map_grid() runs.
    map_grid_->set_position({210, 262});

    MenuLook::button(this, "Customize", "自定义按键", {{210, 380}, {180, 44}})->pressed.connect(this, [this] {
        _on_customize_pressed();
    });
    MenuLook::button(this, "Help", "帮助", {{410, 380}, {180, 44}})->pressed.connect(this, [this] {
        _on_help_pressed();
    });
    MenuLook::button(this, "Back", "返回", {{210, 436}, {180, 48}})->pressed.connect(this, [this] {
        _on_back_pressed();
    });
    MenuLook::button(this, "Start", "开始对战", {{410, 436}, {180, 48}})->pressed.connect(this, [this] {
        _on_start_pressed();
    });
    help_ = make_child<DialogError>("DialogHelp", Vector2{520, 300});
    help_->title().set_text("怎么玩");
    help_->update_text(std::string(kHelp));
}

// The record comes first because everything below reads it or may set off a handler that writes to
// it. Each run starts from a new record, so choices from an earlier run are dropped. The sound
// setup comes last, when the map buttons exist as well.
void MultiplayerMenu::_ready() {
    record_ = Ref<MultiplayerGameData>(new MultiplayerGameData());
    record_->p1_keybindings = MultiplayerGameData::get_default_p1_keybindings();
    record_->p2_keybindings = MultiplayerGameData::get_default_p2_keybindings();
    p1_name_->set_text(record_->player_1_name);
    p2_name_->set_text(record_->player_2_name);
    // The value comes from the record, so the box is set without its signal; there is nothing to
    // write back.
    allow_ban_->set_pressed_no_signal(record_->allow_ban);
    build_map_grid();
    tint_devices();
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_start_menu_sound(this, false);
}

void MultiplayerMenu::build_map_grid() {
    // Each child is freed at once, so the count falls on every pass and the loop ends; a deferred
    // free would keep it running forever. Emptying the grid also keeps a button's child index
    // equal to its map number, which map_button() relies on.
    while (map_grid_->child_count() > 0)
        map_grid_->child(0)->free_now();
    for (size_t i = 0; i < MAP_NAMES.size(); ++i) {
        // A new constant in each pass, captured by value below, so each button keeps its own map.
        const auto map = E_Map(i);
        QRVButtonBase* button = MenuLook::button(map_grid_, "Map" + std::to_string(i),
                                                 std::string(MAP_NAMES[i]), {{}, kMapButtonSize});
        button->set_custom_minimum_size(kMapButtonSize);
        button->pressed.connect(this, [this, map] { _on_map_selected(map); });
    }
    // Goes through the ordinary handler so that the record and the tint agree. It must follow the
    // loop, because tinting looks the buttons up in the grid.
    _on_map_selected(E_Map::DAY);
}

// Uses the map's number as the child index, which holds as long as build_map_grid() adds the
// buttons in that order and nothing else is put in the grid. The unchecked cast relies on the same
// rule. An index past the last child gives null, also while the grid is empty.
QRVButtonBase* MultiplayerMenu::map_button(E_Map map) const {
    const size_t i = size_t(map);
    return i < size_t(map_grid_->child_count()) ? static_cast<QRVButtonBase*>(map_grid_->child(int(i)))
                                                : nullptr;
}

// Goes over all the maps, so the button chosen before loses its tint without anyone having to
// remember it.
void MultiplayerMenu::tint_maps() {
    for (size_t i = 0; i < MAP_NAMES.size(); ++i) {
        if (QRVButtonBase* button = map_button(E_Map(i)))
            tint(*button, E_Map(i) == record_->selected_map);
    }
}

// A player's mouse button is lit whenever the control is not that player's own keyboard value, so
// exactly one button of each pair is tinted.
void MultiplayerMenu::tint_devices() {
    const bool p1_keys = record_->p1_control == E_ControlDevice::KEYBOARD_1P;
    const bool p2_keys = record_->p2_control == E_ControlDevice::KEYBOARD_2P;
    tint(*p1_keyboard_, p1_keys);
    tint(*p1_mouse_, !p1_keys);
    tint(*p2_keyboard_, p2_keys);
    tint(*p2_mouse_, !p2_keys);
}

// Leaves 2P alone: each player has a separate keyboard value, so both may play on the keyboard.
void MultiplayerMenu::_on_p1_keyboard_pressed() {
    record_->p1_control = E_ControlDevice::KEYBOARD_1P;
    tint_devices();
}

// Taking the mouse moves the other player to the keyboard. If 2P had the mouse, the record goes
// from (KEYBOARD_1P, MOUSE) to (MOUSE, KEYBOARD_2P), and both rows are retinted.
void MultiplayerMenu::_on_p1_mouse_pressed() {
    record_->p1_control = E_ControlDevice::MOUSE;
    record_->p2_control = E_ControlDevice::KEYBOARD_2P;
    tint_devices();
}

void MultiplayerMenu::_on_p2_keyboard_pressed() {
    record_->p2_control = E_ControlDevice::KEYBOARD_2P;
    tint_devices();
}

void MultiplayerMenu::_on_p2_mouse_pressed() {
    record_->p2_control = E_ControlDevice::MOUSE;
    record_->p1_control = E_ControlDevice::KEYBOARD_1P;
    tint_devices();
}

void MultiplayerMenu::_on_allow_ban_toggled(bool on) {
    record_->allow_ban = on;
}

void MultiplayerMenu::_on_map_selected(E_Map map) {
    record_->selected_map = map;
    tint_maps();
}

// The weak reference allows one dialog at a time. It turns empty once the dialog is gone, so the
// button works again without the dialog having to report that it closed.
void MultiplayerMenu::_on_customize_pressed() {
    if (keybind_dialog_)
        return;
    auto* dialog = make_child<MultiplayerKeybindDialog>();
    keybind_dialog_ = dialog;
    // The dialog receives the menu's own record, so the keys and the other choices end up in the
    // same object.
    dialog->init_dialog(record_, 1);
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_start_menu_sound(dialog, false);
}

void MultiplayerMenu::_on_help_pressed() {
    help_->appear_dialog();
}

void MultiplayerMenu::_on_back_pressed() {
    const Global* global = Global::singleton();
    if (global && tree())
        global->main_scene_registry().change_to(*tree(), MainScenes::StartMenu);
}

void MultiplayerMenu::_on_start_pressed() {
    Global* global = Global::singleton();
    if (!global || !tree())
        return;
    // Loaded before anything in Global is touched, so a level that cannot be read leaves the
    // earlier match data as it was and the menu stays open.
    Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_resource(kLevel);
    // The inner test lets the message be built whether or not the load succeeded, since error() is
    // asked only of a failed result.
    LK_FAIL_COND(
        !level, "two-player menu: " + (level ? std::string() : level.error()) + "; the match does not start");
    // These references keep the record and the level alive after the menu is gone. Both are set
    // before the scene change so that the next scene can find them.
    global->multiplayer_game_data = Ref<RefCounted>(record_.get());
    global->game_para = Ref<RefCounted>(level->get());
    // The lookup is unchecked, so a new map needs an entry here as well as in MAP_NAMES.
    global->main_scene_registry().change_to(*tree(), MAP_TO_GAME_SCENE[size_t(record_->selected_map)]);
}

void MultiplayerMenu::register_scene(SceneLibrary& library) {
    const std::string path(kScene);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<MultiplayerMenu>(); });
}

}  // namespace lk::game

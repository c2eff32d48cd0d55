#pragma once
// MultiplayerMenu: the two-player menu, opened from the start menu. It opens with a fresh
// MultiplayerGameData (defaults, both players' default keys filled in) and collects the match into it:
// the two names, who plays on the keyboard and who with the mouse (at most one player has the mouse),
// whether bans are allowed, the map, and the keys through MultiplayerKeybindDialog. The chosen device
// buttons and map are tinted kChosenTint. Start hands the record to Global::multiplayer_game_data, the
// shipped two-player day record to Global::game_para, and changes to the front-lawn battle, whatever
// map is chosen (the map is kept in the record). Nothing of the record is saved.
#include <array>
#include <string_view>

#include "engine/scene/scene_library.h"
#include "engine/ui/check_box.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/line_edit.h"
#include "game/core/main_scene_registry.h"
#include "game/multiplayer/multiplayer_keybind_dialog.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/dialog_error.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class MultiplayerMenu : public Control {
  public:
    using E_Map = MultiplayerGameData::E_Map;
    using E_ControlDevice = MultiplayerGameData::E_ControlDevice;

    static constexpr std::string_view kScene = "scenes/multiplayer/multiplayer_menu";
    static constexpr std::string_view kLevel =
        "resources/level_date_resource/mode_multiplayer/multiplayer_day";
    static constexpr Color kChosenTint{1.0f, 0.8f, 0.3f, 1.0f};
    static constexpr Vector2 kMapButtonSize{120.0, 40.0};
    static constexpr std::array<std::string_view, 6> MAP_NAMES = {"白天", "黑夜", "泳池",
                                                                  "迷雾", "屋顶", "月夜"};
    // The battle screen of each map: the shipped two-player record is a front-lawn level.
    static constexpr std::array<MainScenes, 6> MAP_TO_GAME_SCENE = {
        MainScenes::MainGameFront, MainScenes::MainGameFront, MainScenes::MainGameFront,
        MainScenes::MainGameFront, MainScenes::MainGameFront, MainScenes::MainGameFront};

    MultiplayerMenu();

    MultiplayerGameData& record() const { return *record_; }
    LineEdit& p1_name_input() const { return *p1_name_; }
    LineEdit& p2_name_input() const { return *p2_name_; }
    QRVButtonBase& p1_keyboard_button() const { return *p1_keyboard_; }
    QRVButtonBase& p1_mouse_button() const { return *p1_mouse_; }
    QRVButtonBase& p2_keyboard_button() const { return *p2_keyboard_; }
    QRVButtonBase& p2_mouse_button() const { return *p2_mouse_; }
    CheckBox& allow_ban_box() const { return *allow_ban_; }
    GridContainer& map_grid() const { return *map_grid_; }
    // The map's button in the grid, or null.
    QRVButtonBase* map_button(E_Map map) const;
    // The open key binding dialog, or null.
    MultiplayerKeybindDialog* keybind_dialog() const { return keybind_dialog_.get(); }

    void _on_p1_keyboard_pressed();
    void _on_p1_mouse_pressed();
    void _on_p2_keyboard_pressed();
    void _on_p2_mouse_pressed();
    void _on_allow_ban_toggled(bool on);
    void _on_map_selected(E_Map map);
    void _on_customize_pressed();
    void _on_help_pressed();
    void _on_back_pressed();
    void _on_start_pressed();

    void _ready() override;

    static void register_scene(SceneLibrary& library);

  private:
    void build_map_grid();
    void tint_devices();
    void tint_maps();

    Ref<MultiplayerGameData> record_;
    LineEdit* p1_name_;
    LineEdit* p2_name_;
    QRVButtonBase* p1_keyboard_;
    QRVButtonBase* p1_mouse_;
    QRVButtonBase* p2_keyboard_;
    QRVButtonBase* p2_mouse_;
    CheckBox* allow_ban_;
    GridContainer* map_grid_;
    DialogError* help_;
    WeakRef<MultiplayerKeybindDialog> keybind_dialog_;
};

}  // namespace lk::game

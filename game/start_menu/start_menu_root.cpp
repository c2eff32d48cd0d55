/*
 * Handles the start menu's buttons and sets up the menu when it becomes ready. Buttons that lead
 * to another screen end in open_scene, which either changes the scene or, if that screen cannot be
 * opened, shows a dialog instead. The level-choice buttons pass through open_level_choice first,
 * which clears the chosen game parameters. The remaining buttons act on named child nodes, the
 * tree or the display.
 */
#include "game/start_menu/start_menu_root.h"

#include "engine/anim/animation_player.h"
#include "engine/platform/display_state.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "game/core/early_progress_marker.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/start_menu/start_menu_option_dialog.h"
#include "game/ui/dialog.h"
#include "game/ui/start_menu/user.h"

namespace lk::game {

namespace {

constexpr std::string_view kIdle = "Idle";
// Node paths relative to this node; _ready skips a path where no player is found.
constexpr std::string_view kPlayers[] = {"Cloud/AnimationPlayer", "BG_Right/Leaf/AnimationPlayer",
                                         "AnimationPlayer"};

// Null when there is no Global, which open_scene treats like a screen that is not registered.
const std::string* screen_path(MainScenes screen) {
    const Global* global = Global::singleton();
    return global ? global->main_scene_registry().get_main_scene(screen) : nullptr;
}

}  // namespace

StartMenuRoot::StartMenuRoot() : Control("StartMenuRoot") {
    set_rect({{0, 0}, {800, 600}});
}

void StartMenuRoot::_ready() {
    Global* global = Global::singleton();
    if (global) {
        EarlyProgressMarker::read_into_config();
        // Back to normal speed, so a time scale set before does not carry over into the menu.
        global->set_time_scale(1.0);
    }
    for (std::string_view path : kPlayers) {
        if (auto* player = get_node_as<AnimationPlayer>(path))
            player->play(kIdle);
    }
    if (SoundManager* sound = SoundManager::singleton()) {
        // The options dialog wires the battle's button sounds itself.
        for (Node* child : children()) {
            // The second argument is true for the child named "Menu" alone.
            if (child->name() != "StartMenuOptionDialog")
                sound->setup_ui_start_menu_sound(child, child->name() == "Menu");
        }
        sound->play_bgm(kMusic);
    }
}

void StartMenuRoot::open_level_choice(MainScenes screen) {
    if (Global* global = Global::singleton())
        global->game_para = nullptr;
    open_scene(screen_path(screen));
}

void StartMenuRoot::open_scene(const std::string* path) {
    // The null test must come first, as has() dereferences the path. Outside the tree there is no
    // scene to change, so that case ends in the dialog too.
    if (!path || !SceneLibrary::singleton().has(*path) || !tree()) {
        _unrealized();
        return;
    }
    tree()->change_scene(*path);
}

void StartMenuRoot::_on_button_1_pressed() {
    open_level_choice(MainScenes::ChooseLevelAdventure);
}
void StartMenuRoot::_on_button_2_pressed() {
    open_level_choice(MainScenes::ChooseLevelMiniGame);
}
void StartMenuRoot::_on_button_3_pressed() {
    open_level_choice(MainScenes::ChooseLevelPuzzle);
}
void StartMenuRoot::_on_button_4_pressed() {
    open_level_choice(MainScenes::ChooseLevelSurvival);
}
void StartMenuRoot::_on_challenge_button_pressed() {
    open_level_choice(MainScenes::ChooseLevelChallenge);
}
void StartMenuRoot::_on_custom_button_pressed() {
    open_level_choice(MainScenes::ChooseLevelCustom);
}

void StartMenuRoot::_on_multiplayer_button_pressed() {
    // open_scene takes a pointer to a std::string, so the constant is copied into a local one. The
    // game parameters stay untouched on this way, as they do for the item buttons below.
    const std::string path(kMultiplayerMenu);
    open_scene(&path);
}

void StartMenuRoot::_on_item_button_1_pressed() {
    open_scene(screen_path(MainScenes::Garden));
}
void StartMenuRoot::_on_item_button_2_pressed() {
    open_scene(screen_path(MainScenes::Almanac));
}
void StartMenuRoot::_on_item_button_3_pressed() {
    open_scene(screen_path(MainScenes::Store));
}

void StartMenuRoot::_on_option_button_1_pressed() {
    // The lookup needs both the name and the type to match; otherwise the button does nothing. The
    // help, user and fallback dialogs are found in the same way.
    if (auto* options = get_node_as<StartMenuOptionDialog>("StartMenuOptionDialog"))
        options->appear_menu();
}

void StartMenuRoot::_on_option_button_2_pressed() {
    if (auto* help = get_node_as<Dialog>("Dialog_Help"))
        help->appear_dialog();
}

void StartMenuRoot::_on_option_button_3_pressed() {
    if (tree())
        tree()->quit();
}

void StartMenuRoot::_on_full_screen_button_toggled(bool on) {
    // Writes the same DisplayState that the options dialog reads for its check box in _ready.
    DisplayState::singleton().set_fullscreen(on);
}

void StartMenuRoot::_on_button_update_user_pressed() {
    if (auto* user = get_node_as<User>("User"))
        user->show();
}

void StartMenuRoot::_unrealized() {
    // "Dialog" is a different node from the "Dialog_Help" opened by the second option button.
    if (auto* dialog = get_node_as<Dialog>("Dialog"))
        dialog->appear_dialog();
}

}  // namespace lk::game

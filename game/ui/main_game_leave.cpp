/*
 * Ends a battle by one of two ways, which both run reset_battle_state before they change the
 * scene. Each singleton is checked first, so one that does not exist only skips its own step. The
 * order matters in restart: the battle object is used before the reload replaces its scene.
 */
#include "game/ui/main_game_leave.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/test_screen.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "game/core/early_progress_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/core/tree_pause_manager.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

// Puts back settings that live in singletons outside the battle scene; a scene change alone would
// carry them into the next scene.
void MainGameLeave::reset_battle_state() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kChangeIsMouseVisibelOnHammer, true);
    if (TreePauseManager* pauses = TreePauseManager::singleton())
        pauses->end_tree_pause_clear_all_pause_factors();
    if (Global* global = Global::singleton()) {
        global->set_time_scale(1.0);
        global->set_difficulty(1);
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->bgm_drum_play().set_stream({});
}

void MainGameLeave::restart(SceneTree& tree) {
    Global* global = Global::singleton();
    if (auto* battle = global ? global->main_game_as<MainGameManager>() : nullptr)
        battle->re_main_game();
    reset_battle_state();
    tree.reload_current_scene();
    EarlyProgressMarker::read_into_config();
}

void MainGameLeave::return_main_menu(SceneTree& tree) {
    reset_battle_state();
    // The reset sets the speed through Global and skips it when there is none; this sets it on the
    // tree in either case.
    tree.set_time_scale(1.0);
    const Global* global = Global::singleton();
    // When the start menu cannot be opened, the test screen is tried if the scene library has it.
    // Otherwise the battle scene remains, with its pauses, speed and zombie rate already reset.
    if (global && global->main_scene_registry().change_to(tree, MainScenes::StartMenu))
        return;
    if (SceneLibrary::singleton().has(kTestScreenPath)) {
        print_warning("no start menu is registered; the first screen opens instead");
        tree.change_scene(std::string(kTestScreenPath));
    } else {
        print_error("no start menu is registered; the battle stays");
    }
}

}  // namespace lk::game

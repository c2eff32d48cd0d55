/*
 * Builds the holder's child services, starts the current profile's session and keeps the values
 * that screens and battles share. The constructor fixes which children exist; _ready then relies
 * on them to load the profile and start the autosave. The number setters refuse non-finite input
 * before storing anything.
 */
#include "game/core/global.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "engine/time/scene_tree.h"

namespace lk::game {

namespace {

// The data folder, a profile's folder, its round-save folder.
constexpr int kDataFolderDepth = 2;

// A null service stays null and adds no child; otherwise the parent takes ownership and the raw
// pointer is kept for access.
template <class T>
T* adopt(Node& parent, std::unique_ptr<T> child) {
    return child ? parent.add_child(std::move(child)) : nullptr;
}

}  // namespace

Global::Global(std::unique_ptr<UserManager> user_manager, std::unique_ptr<SaveService> save_service,
               std::unique_ptr<ConfigService> config_service)
    : Node("Global") {
    character_registry_ = make_child<CharacterRegistry>();
    main_scene_registry_ = make_child<MainSceneRegistry>();
    bullet_registry_ = make_child<BulletRegistry>();
    make_child<Node>("ItemRegistry");  // a service with nothing in it, kept for the holder's shape
    user_manager_ = adopt(*this, std::move(user_manager));
    save_service_ = adopt(*this, std::move(save_service));
    config_service_ = adopt(*this, std::move(config_service));
    global_game_state_ = make_child<GlobalGameState>();
    // Takes a reference to the character registry, so that child must already exist here.
    global_read_data_ = make_child<GlobalReadData>(*character_registry_);
}

void Global::_ready() {
    if (!user_manager_ || !save_service_ || !config_service_)
        print_warning("start-up without profile services: no profile, progress or settings are loaded");
    // Saves interrupted by a kill leave their temporary files beside the data folder's files, the
    // profiles' files and the round saves.
    if (Result<std::filesystem::path> dir = data_dir()) {
        if (const int removed = remove_stale_temporaries(*dir, kDataFolderDepth); removed > 0)
            print_line("removed " + std::to_string(removed) + " temporary files of interrupted saves");
    }
    // The user list has to load before the name is read; an empty name means no profile is
    // current.
    if (user_manager_ && user_manager_->load_current_user() && !user_manager_->curr_user_name().empty())
        reload_session_for_current_user();
    if (save_service_)
        save_service_->start_autosave(kAutosaveInterval);
}

void Global::reload_session_for_current_user() {
    if (!user_manager_ || user_manager_->curr_user_name().empty())
        return;
    if (save_service_)
        save_service_->load_global_game_data();
    if (config_service_)
        config_service_->load_and_apply_config();
}

void Global::clear_main_game(const Node* main_game) {
    // A root that leaves late must not wipe the registration of the battle that has already
    // replaced it.
    if (main_game && main_game_.get() == main_game) {
        main_game_.reset();
        // Clearing takes a fresh number too: after 5 comes 6, so whatever was cached under 5 no
        // longer matches.
        main_game_registration_ = ++last_main_game_registration_;
    }
}

void Global::set_difficulty(double difficulty) {
    LK_FAIL_COND(!std::isfinite(difficulty), "the difficulty must be a number");
    // Clamping first keeps the cast inside int's range: 2.9 gives 2, -2.9 gives -2 and 1e12 gives
    // 1000000000.
    difficulty_ = int(std::trunc(std::clamp(difficulty, -1e9, 1e9)));
}

void Global::set_time_scale(double time_scale) {
    LK_FAIL_COND(!std::isfinite(time_scale) || time_scale < 0.0, "the time scale must be a number >= 0");
    time_scale_ = time_scale;
    if (SceneTree* t = tree())
        t->set_time_scale(time_scale);
}

}  // namespace lk::game

#pragma once
// Global: the process-wide state holder. It groups the registries and the profile services as its
// children, so every screen and battle object reaches them through one object, and it holds the few
// run-time values that screens and the running battle hand to each other. None of these is saved.
//
// Start-up (start_services, services.h): the children start first (GlobalReadData builds its kind lists),
// then Global removes the temporary files that killed saves left in the data folder (and in the profile
// and round-save folders), loads the profile list and, when a profile is current, its progress and its
// settings,
// and last starts the 60 s autosave, whether or not a profile is current. Without profile services
// (a build or test that has none) nothing is loaded and no autosave runs.
//
// Lower services may not name the battle's or the menus' types: main_game, game_para and
// multiplayer_game_data are held as plain objects and read back with the *_as<T>() helpers.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

#include "game/core/bullet_registry.h"
#include "game/core/character_registry.h"
#include "game/core/config_service.h"
#include "game/core/global_game_state.h"
#include "game/core/global_read_data.h"
#include "game/core/instance_slot.h"
#include "game/core/main_scene_registry.h"
#include "game/core/save_service.h"
#include "game/core/user_manager.h"

namespace lk::game {

class Global : public Node {
  public:
    static constexpr double kAutosaveInterval = 60.0;

    // The profile services may be null (then their part of start-up is skipped).
    Global(std::unique_ptr<UserManager> user_manager, std::unique_ptr<SaveService> save_service,
           std::unique_ptr<ConfigService> config_service);

    // The holder of the running game, or null before start-up.
    static Global* singleton() { return InstanceSlot<Global>::get(); }

    CharacterRegistry& character_registry() const { return *character_registry_; }
    MainSceneRegistry& main_scene_registry() const { return *main_scene_registry_; }
    BulletRegistry& bullet_registry() const { return *bullet_registry_; }
    UserManager* user_manager() const { return user_manager_; }
    SaveService* save_service() const { return save_service_; }
    ConfigService* config_service() const { return config_service_; }
    GlobalGameState& global_game_state() const { return *global_game_state_; }
    GlobalReadData& global_read_data() const { return *global_read_data_; }

    // With a current profile: loads its progress, then loads and applies its settings. Nothing without.
    void reload_session_for_current_user();

    // The running battle's root: it registers itself when its scene enters the tree, and on leaving
    // clears the field only if it still holds that same root.
    Node* main_game() const { return main_game_.get(); }
    template <class T>
    T* main_game_as() const {
        return dynamic_cast<T*>(main_game_.get());
    }
    void set_main_game(Node* main_game) {
        main_game_ = main_game;
        main_game_registration_ = ++last_main_game_registration_;
    }
    void clear_main_game(const Node* main_game);
    // A number of its own for every registration and clearing of main_game in the process, so what is
    // found on a battle root (the battle's context) is found again after any change.
    uint64_t main_game_registration() const { return main_game_registration_; }

    // The level record to play (ResourceLevelData), or none.
    Ref<RefCounted> game_para;
    template <class T>
    T* game_para_as() const {
        return dynamic_cast<T*>(game_para.get());
    }
    // The two-player settings (MultiplayerGameData), or none.
    Ref<RefCounted> multiplayer_game_data;
    template <class T>
    T* multiplayer_game_data_as() const {
        return dynamic_cast<T*>(multiplayer_game_data.get());
    }

    // Multiplies each wave's power limit in levels whose own multiplier is 1; a real is cut to a whole.
    int difficulty() const { return difficulty_; }
    void set_difficulty(double difficulty);

    // The battle speed; setting it also applies it as the frame loop's time scale.
    double time_scale() const { return time_scale_; }
    void set_time_scale(double time_scale);

    bool is_stair = false;                // the running battle has the stair background
    bool is_garage = false;               // the running battle has the garage background
    bool is_low_scene = false;            // never changed; the console shows it
    double strength = 4.0;                // camera-shake amplitude, pixels
    double camera_recovery_speed = 16.0;  // how fast the shake dies away, pixels per second

    void _ready() override;

  private:
    CharacterRegistry* character_registry_;
    MainSceneRegistry* main_scene_registry_;
    BulletRegistry* bullet_registry_;
    UserManager* user_manager_;
    SaveService* save_service_;
    ConfigService* config_service_;
    GlobalGameState* global_game_state_;
    GlobalReadData* global_read_data_;

    WeakRef<Node> main_game_;
    uint64_t main_game_registration_ = 0;
    static inline uint64_t last_main_game_registration_ = 0;
    int difficulty_ = 1;
    double time_scale_ = 1.0;
    InstanceSlot<Global> instance_{this};
};

}  // namespace lk::game

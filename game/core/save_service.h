#pragma once
// SaveService: the current profile's progress file "GlobalSaveGame.json" and the autosave, a child
// service of Global. It reaches the current profile (UserManager) and the progress (GlobalGameState)
// through Global.
//
// The file is one JSON object, tab-indented with sorted keys: "version" ("20251130", never compared),
// "coin_value", "garden_data", "curr_num_new_garden_plant", "curr_all_level_state_data",
// "selected_cards" and "curr_plant" (kind numbers). Every write replaces it atomically. On loading:
//   - a missing file is a new profile: the progress takes its defaults (curr_plant stays);
//   - a file that exists but is no JSON object is damaged: it is reported and set aside as
//     "GlobalSaveGame.json.damaged-<time>" (DamagedFile) before anything writes a new one, and the progress
//     in memory is kept when it is this profile's (the next save writes it back), else the defaults;
//   - a file read in part (ProgressCodec: an entry of another type, an element or key it cannot keep) is
//     reported and copied aside (DamagedFile) before any save writes the defaults over what it held; the
//     entries that were read stand, the others take their defaults.
// A damaged file that could not be set or copied aside (a full disk) is held (DamagedFile::is_held):
// no save writes over it that run, and the start-up's notice tells the player.
// Saving the hand (save_selected_cards) writes the whole progress from memory, which holds that hand.
//
// The autosave is a repeating Timer that runs while the game is paused (a save is harmless in a menu)
// and on the game clock, so a battle at double speed saves twice as often; its ticks skip while no
// profile is current.
//
// The operations start-up calls are virtual, so that tests of the start-up can stand in for them.
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/time/timer.h"

namespace lk::game {

class GlobalGameState;

class SaveService : public Node {
  public:
    static constexpr std::string_view SaveGameVersion = "20251130";
    static constexpr std::string_view SaveGameFileName = "GlobalSaveGame.json";
    static constexpr std::string_view MAIN_GAME_SAVE_DIR_NAME = "main_game_saves_data";
    static constexpr double kDefaultAutosaveInterval = 60.0;

    SaveService() : Node("SaveService") {}

    // Writes the whole progress; false when nothing was written (no profile, a failed write: reported).
    bool save_now();
    // Replaces the progress in memory by the current profile's file; nothing without a current profile.
    virtual void load_global_game_data();
    // Saves the progress, which holds the chosen hand; nothing without a current profile.
    void save_selected_cards();
    // Sets selected_cards from the file only (empty when the file or the key is missing).
    void load_selected_cards();
    // Starts a repeating save every interval seconds, once.
    virtual void start_autosave(double interval = kDefaultAutosaveInterval);
    // Stops and discards the autosave.
    void stop_autosave();
    bool autosave_running() const { return autosave_timer_ != nullptr; }

  private:
    // Writes the progress; the skip and failure lines name the operation.
    bool write_progress(std::string_view skip_line, std::string_view missing_state_line, bool announce);

    Timer* autosave_timer_ = nullptr;
    std::string loaded_user_;  // whose progress the memory holds ("" for the defaults)
};

}  // namespace lk::game

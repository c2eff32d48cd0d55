#pragma once
// AdventureRun: the scenario bot plays the adventure as a new player does. A fresh profile opens the
// adventure's level-choice screen, turns to each page with the screen's own next button, clicks each
// level's tile in order and plays the battle the tile opens to its end (ScenarioRunner with the bot).
// A won battle goes back to the screen, whose opening unlocks the card the level awards, so every level
// is played with the cards won before it, and only with the cards its battle gives (never the scenario's
// stand-in bank). A lost level is tried again, up to kTries times, each try
// with the next seed; a tile still locked when its turn comes (the one before it was lost) is not
// played.
//
// Each level prints a line on `out`:
//   {"page":1,"level":3,"result":"won"|"lost"|"running"|"locked","step":N,"tries":T}
// (the step the last try ended in), and the run ends with
//   {"adventure":{"levels":N,"won":W,"lost":L,"running":R,"locked":K}}.
#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/time/scene_tree.h"
#include "game/choose_level/choose_level.h"
#include "harness/player_input.h"

namespace lk::harness {

class AdventureRun {
  public:
    static constexpr int kTries = 5;
    // The profile the run makes; the data folder must not have one of that name.
    static constexpr std::string_view kProfile = "bot";

    AdventureRun(SceneTree& tree, std::ostream& out, uint64_t seed, int64_t end_step);

    // Plays every level; the process exit code (0, or 2 when the profile or the screen cannot be made).
    int run();

  private:
    struct Tally {
        int levels = 0, won = 0, lost = 0, running = 0, locked = 0;
    };

    // The adventure's screen, freshly opened and turned to the page; null when it does not open.
    game::ChooseLevel* open_screen(int page);
    // One level's tries; returns the result's name.
    std::string_view play(int page, int index, int64_t& step, int& tries);

    SceneTree& tree_;
    std::ostream& out_;
    PlayerInput input_;
    uint64_t seed_;
    int64_t end_step_;
};

}  // namespace lk::harness

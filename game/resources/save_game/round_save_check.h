#pragma once
// RoundSaveCheck: whether a round save that read well also fits the battle that would resume from it.
// A save from another version of a level, or one edited by hand, can name a round the level does not
// have, cells off the lawn, more mowers than lanes or a tombstone table of another size; resuming from
// it would place things nowhere or skip rounds, so such a save is refused as a whole. The file's own
// form (kinds known, hit points >= 0, types of the entries) is checked by SaveGameCodec.
#include "engine/core/result.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

class RoundSaveCheck {
  public:
    struct Battle {
        int game_round = 1;  // the level's rounds
        int rows = 0;        // the lawn's rows (the lanes)
        int columns = 0;
    };

    // The first way in which the save does not fit, or success.
    static Status fits(const ResourceSaveGameMainGame& save, const Battle& battle);
};

}  // namespace lk::game

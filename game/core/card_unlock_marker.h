#pragma once
// CardUnlockMarker: the file beside the profile folders that unlocks a plant card for a profile,
// "settings" + profile + number + ".cfg" (ProfileName). A won level tile writes the one of its reward
// (the reward kind's number − 1) at every opening of its screen; only whether the file exists counts,
// and it holds one empty key outside any section. Without a current profile nothing is written.
//
// write_reward awards a plant kind: only a kind with a card of its own number (kind − 1, so not kind 49,
// whose card reads no marker) is written; a level without a reward writes nothing.
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class CardUnlockMarker {
  public:
    // Writes the current profile's marker of the number atomically; an error (reported) when it cannot.
    static Status write(int number);
    // Writes the marker of the awarded kind; an error (reported) for a kind no card is unlocked by.
    static Status write_reward(PlantType kind);
    // Whether the current profile's marker of the number is present.
    static bool present(int number);

  private:
    static Result<std::filesystem::path> file_of(int number);
};

}  // namespace lk::game

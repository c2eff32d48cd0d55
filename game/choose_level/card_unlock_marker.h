#pragma once
// CardUnlockMarker: the file beside the profile folders that unlocks a plant card for a profile,
// "settings" + profile + number + ".cfg" (ProfileName). A won level tile writes the one of its reward
// (the reward kind's number − 1) at every opening of its screen; only whether the file exists counts,
// and it holds one empty key outside any section. Without a current profile nothing is written.
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace lk::game {

class CardUnlockMarker {
  public:
    // Writes the current profile's marker of the number atomically; an error (reported) when it cannot.
    static Status write(int number);
    // Whether the current profile's marker of the number is present.
    static bool present(int number);

  private:
    static Result<std::filesystem::path> file_of(int number);
};

}  // namespace lk::game

#pragma once
// Sound keys: the paths by which the game names its sounds, as "res://assets/audio/SFX/ui/tap.ogg" or
// "assets/audio/BGM/Day.mp3" (a leading "res://" is optional). A key names a file by its folder and stem;
// its extension is a hint. Our sounds are rendered as WAV, so "tap.ogg" finds "tap.wav".
//
// Resolution, for each resource root in order: the exact file; else a file of the same stem with a sound
// extension (.wav, .ogg, .mp3, .flac, in that order); folders and names that differ only in ASCII case
// match when nothing matches exactly. Absolute keys and ".." are refused.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace lk {

// The key without "res://", with '/' separators; an error for an empty, absolute or escaping key.
Result<std::string> normalize_audio_key(std::string_view key);
// The file for a normalized key, or an error naming the key and the roots searched.
Result<std::filesystem::path> resolve_audio_key(std::string_view normalized_key,
                                                const std::vector<std::filesystem::path>& roots);

}  // namespace lk

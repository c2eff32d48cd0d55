#pragma once
// CharacterClip: reads a character's animation clip in the format of res/assets/README.md ("format" 1,
// value tracks with per-key easing, method keys with their node paths, the ground marker's root
// motion) into an AnimationClip for the engine's players and trees.
//
// Values are checked against the property they animate (positions, scales and offsets [x, y]; rotation
// a number; colours [r, g, b(, a)] or "#rrggbb(aa)"; visible and flips true/false; z_index and frame
// whole numbers; texture a picture name). A segment eased other than linearly is sampled into linear
// keys (kEaseSamples per segment), which the engine's clips play. The root motion becomes both the
// clip's root-motion track and a position track of its marker, so the marker moves as drawn.
// A clip that cannot be read is refused with the file and the key. Clips are read once per file and
// shared (clip_of).
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace lk::game {

class CharacterClip {
  public:
    static constexpr int kEaseSamples = 8;

    // `name` names the clip in the player; `source` names the file in errors.
    static Result<Ref<AnimationClip>> from_json(const nlohmann::json& json, std::string_view name,
                                                std::string_view source);
    // The clip of a file ("assets/anim/zombie_norm/walk.json"), read on first use; null (reported once)
    // when it cannot be read.
    static Ref<AnimationClip> clip_of(std::string_view file);
};

}  // namespace lk::game

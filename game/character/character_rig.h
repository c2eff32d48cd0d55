#pragma once
// CharacterRig: a character's parts as its rig.json lists them (format in res/assets/README.md): one
// sprite per part, drawn from its pivot, or a plain joint without a picture, each placed in its parent
// by its rest pose, with its draw order and visibility. Parents come before their children; a part's
// parent is a path from the character's root ("Body/BodyCorrect", "Body/BodyCorrect/Head"). A part of
// class "ZombieArm1Drop" or "ZombieHeadDrop" is that falling part (a joint whose first child is the
// picture that falls).
//
// Rigs are read once per folder and shared (rig_of); a rig that cannot be read is reported with the
// file and the key and gives no parts.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/result.h"

namespace lk::game {

class CharacterRig {
  public:
    struct Part {
        std::string name;
        std::string parent;
        std::string texture;     // empty: a joint
        std::string node_class;  // empty: a sprite or a joint; else a falling part's class
        Vector2 pivot{};
        Vector2 position{};
        double rotation = 0.0;
        Vector2 scale{1.0, 1.0};
        int z = 0;
        bool visible = true;
    };

    const std::vector<Part>& parts() const { return parts_; }

    // Adds the parts below root, owned by root. A part whose parent is missing is reported and left out.
    void build(Node* root) const;

    static Result<CharacterRig> from_json(const nlohmann::json& json, std::string_view source);
    // The rig of a folder ("assets/anim/zombie_norm"), read on first use; errors are reported once.
    static const CharacterRig& rig_of(std::string_view folder);

  private:
    std::vector<Part> parts_;
};

}  // namespace lk::game

#pragma once
// ResourceBodyChange: one change of a character's looks, applied when a hit-point stage is reached:
// sprites whose picture is swapped, nodes shown, nodes hidden, and one body part that falls off. Paths
// are relative to the node the change is applied to. A shipped data record: the kinds' tables in
// res/data/ hold them (from_json).
//
// JSON: {"sprite_change": [paths], "sprite_change_texture": [pictures, one per path],
//        "sprite_appear": [paths], "sprite_disappear": [paths], "node_drop": path}; every key optional.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace lk::game {

class ResourceBodyChange : public RefCounted {
  public:
    std::vector<std::string> sprite_change;
    std::vector<std::string> sprite_change_texture;
    std::vector<std::string> sprite_appear;
    std::vector<std::string> sprite_disappear;
    std::string node_drop;  // empty: nothing falls

    // Applies the change below curr_node and sets the falling part off ("acitvate_it"). A path that
    // leads nowhere is reported and skipped.
    void update_body(Node* curr_node) const;
    // The falling part, or null when the path is empty or leads nowhere.
    Node* get_drop_node(const Node* curr_node) const;

    // Errors name the context and the key.
    static Result<Ref<ResourceBodyChange>> from_json(const nlohmann::json& json, std::string_view context);
};

}  // namespace lk::game

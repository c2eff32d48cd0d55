/*
 * Applies one change of a body's look, and reads such a change from JSON. from_json is strict: the
 * first bad key or list returns an error and the half-filled change goes with its Ref. update_body
 * is lenient: a path that is not found is reported and the others still go through. Its order is
 * pictures, shown parts, hidden parts, and the drop last.
 */
#include "game/character/resource_body_change.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace lk::game {

namespace {

Node* find_part(const Node* curr_node, const std::string& path) {
    Node* part = curr_node->get_node(path);
    if (!part)
        print_error("body change: no node at \"" + path + "\" under " + curr_node->get_path());
    return part;
}

// An absent key counts as success and adds nothing. On an error out may hold the items read before
// the bad one, so the caller must discard it.
Status read_paths(const nlohmann::json& json, std::string_view key, std::vector<std::string>& out,
                  std::string_view context) {
    if (!json.contains(key))
        return {};
    const nlohmann::json& list = json[std::string(key)];
    if (!list.is_array())
        return Error{std::string(context) + ": " + std::string(key) + ": expected a list of node paths"};
    for (const auto& item : list) {
        if (!item.is_string() || item.get<std::string>().empty())
            return Error{std::string(context) + ": " + std::string(key) + ": expected a list of node paths"};
        out.push_back(item.get<std::string>());
    }
    return {};
}

}  // namespace

void ResourceBodyChange::update_body(Node* curr_node) const {
    LK_FAIL_COND(!curr_node, "a body change needs the node it applies to");
    // Stops at the shorter list, so a change filled without from_json stays within bounds: three
    // paths and two pictures change two parts.
    for (size_t i = 0; i < sprite_change.size() && i < sprite_change_texture.size(); ++i) {
        if (Node* sprite = find_part(curr_node, sprite_change[i]);
            sprite && !sprite->set_property("texture", sprite_change_texture[i])) {
            print_error("body change: \"" + sprite_change[i] + "\" takes no picture");
        }
    }
    for (const std::string& path : sprite_appear) {
        if (Node* node = find_part(curr_node, path))
            node->set_property("visible", true);
    }
    // Runs after the appear list, so a path named in both ends up hidden.
    for (const std::string& path : sprite_disappear) {
        if (Node* node = find_part(curr_node, path))
            node->set_property("visible", false);
    }
    // Looked up without find_part, so a body that lacks the drop node passes without that report.
    if (Node* part = get_drop_node(curr_node))
        part->call("acitvate_it");
}

Node* ResourceBodyChange::get_drop_node(const Node* curr_node) const {
    if (node_drop.empty() || !curr_node)
        return nullptr;
    return curr_node->get_node(node_drop);
}

Result<Ref<ResourceBodyChange>> ResourceBodyChange::from_json(const nlohmann::json& json,
                                                              std::string_view context) {
    const std::string where(context);
    if (!json.is_object())
        return Error{where + ": expected an object"};
    static constexpr std::array<std::string_view, 5> kKeys = {
        "sprite_change", "sprite_change_texture", "sprite_appear", "sprite_disappear", "node_drop"};
    // Refusing unknown keys makes a misspelled one fail here, where it would otherwise count as
    // absent.
    for (const auto& [key, value] : json.items()) {
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            return Error{where + ": " + key + ": unknown key"};
    }
    Ref<ResourceBodyChange> change = Ref<ResourceBodyChange>::make();
    for (auto [key, list] : {std::pair{"sprite_change", &change->sprite_change},
                             std::pair{"sprite_change_texture", &change->sprite_change_texture},
                             std::pair{"sprite_appear", &change->sprite_appear},
                             std::pair{"sprite_disappear", &change->sprite_disappear}}) {
        if (Status read = read_paths(json, key, *list, context); !read)
            return Error{read.error()};
    }
    // Paths and pictures pair up by index. Both absent is 0 and 0 and passes; two paths with one
    // picture is refused.
    if (change->sprite_change.size() != change->sprite_change_texture.size())
        return Error{where + ": sprite_change_texture: expected one picture per path of sprite_change"};
    if (json.contains("node_drop")) {
        if (!json["node_drop"].is_string())
            return Error{where + ": node_drop: expected a node path"};
        change->node_drop = json["node_drop"].get<std::string>();
    }
    return change;
}

}  // namespace lk::game

/*
 * Reads a rig.json into a flat list of parts and builds that list as a node tree under a
 * character's root. from_json is strict: the first bad part or key fails the whole rig. build is
 * lenient and skips just the parts it cannot attach. Between them, rig_of caches one rig per
 * folder, so the file is parsed once and many characters can build from the same list.
 */
#include "game/character/character_rig.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "engine/render/sprite_2d.h"
#include "game/character/zombie/zombie_drop/zombie_arm1_drop.h"
#include "game/character/zombie/zombie_drop/zombie_head_drop.h"
#include "game/core/resource_file.h"

namespace lk::game {

namespace {

using json = nlohmann::json;

// A new part field needs its key here as well as a read in read_part, since a key outside this
// list fails the whole rig.
constexpr std::array<std::string_view, 10> kPartKeys = {
    "name", "parent", "texture", "pivot", "position", "rotation", "scale", "z", "visible", "class"};
constexpr std::array<std::string_view, 2> kDropClasses = {"ZombieArm1Drop", "ZombieHeadDrop"};

std::unique_ptr<Node2D> make_node(const CharacterRig::Part& part) {
    // The falling classes are tested before the texture, because read_part guarantees they have
    // none and they would otherwise end up as plain joints.
    if (part.node_class == "ZombieArm1Drop")
        return std::make_unique<ZombieArm1Drop>(part.name);
    if (part.node_class == "ZombieHeadDrop")
        return std::make_unique<ZombieHeadDrop>(part.name);
    if (part.texture.empty())
        return std::make_unique<Node2D>(part.name);
    auto sprite = std::make_unique<Sprite2D>(part.name);
    sprite->set_texture(part.texture);
    // With centring off, the offset of minus the pivot puts the pivot on the node's origin: a
    // pivot of (12, 30) draws the picture's top left corner at (-12, -30). Rotation and scale then
    // act around the pivot.
    sprite->set_centered(false);
    sprite->set_offset(Vector2{} - part.pivot);
    return sprite;
}

Result<CharacterRig::Part> read_part(const json& object, const std::string& where) {
    if (!object.is_object())
        return Error{where + ": expected an object"};
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(kPartKeys, key) == kPartKeys.end())
            return Error{where + ": " + key + ": unknown key"};
    }
    CharacterRig::Part part;
    // Every read runs while the list is being built, in the order written; the loop then returns
    // the first error, so one problem is reported per attempt.
    for (Status read :
         {read_string(object, "name", part.name, where), read_string(object, "parent", part.parent, where),
          read_string(object, "texture", part.texture, where, JsonKey::Optional),
          read_vector2(object, "pivot", part.pivot, where, JsonKey::Optional),
          read_vector2(object, "position", part.position, where, JsonKey::Optional),
          read_real(object, "rotation", part.rotation, where, JsonKey::Optional),
          read_vector2(object, "scale", part.scale, where, JsonKey::Optional),
          read_int(object, "z", part.z, where, JsonKey::Optional),
          read_bool(object, "visible", part.visible, where, JsonKey::Optional),
          read_string(object, "class", part.node_class, where, JsonKey::Optional)}) {
        if (!read)
            return Error{read.error()};
    }
    // A slash separates names in parent paths, so a name containing one could not be told from a
    // nested part.
    if (part.name.empty() || part.name.find('/') != std::string::npos)
        return Error{where + ": name: expected a node name without \"/\""};
    if (!part.node_class.empty() && std::ranges::find(kDropClasses, part.node_class) == kDropClasses.end())
        return Error{where + ": class: expected \"ZombieArm1Drop\" or \"ZombieHeadDrop\""};
    if (!part.node_class.empty() && !part.texture.empty())
        return Error{where + ": texture: a falling part carries its picture as its first child"};
    if (part.z < -100 || part.z > 100)
        return Error{where + ": z: expected a draw order from -100 to 100"};
    return part;
}

}  // namespace

Result<CharacterRig> CharacterRig::from_json(const json& json, std::string_view source) {
    const std::string where(source);
    if (!json.is_object() || !json.contains("parts") || !json["parts"].is_array())
        return Error{where + ": expected {\"format\": 1, \"parts\": [...]}"};
    if (!json.contains("format") || json["format"] != 1)
        return Error{where + ": format: expected 1"};
    for (const auto& [key, value] : json.items()) {
        if (key != "format" && key != "parts")
            return Error{where + ": " + key + ": unknown key"};
    }
    CharacterRig rig;
    std::vector<std::string> known;  // paths of the parts read so far
    for (size_t i = 0; i < json["parts"].size(); ++i) {
        const std::string part_where = where + ": parts[" + std::to_string(i) + "]";
        Result<Part> part = read_part(json["parts"][i], part_where);
        if (!part)
            return Error{part.error()};
        // Uniqueness is by path, not by name: "Head" under "Body/BodyCorrect" becomes
        // "Body/BodyCorrect/Head", and another "Head" under a different parent is allowed. Whether
        // the parent exists is left to build.
        std::string path = part->parent.empty() ? part->name : part->parent + "/" + part->name;
        if (std::ranges::find(known, path) != known.end())
            return Error{part_where + ": name: \"" + path + "\" is listed twice"};
        known.push_back(std::move(path));
        rig.parts_.push_back(std::move(*part));
    }
    return rig;
}

const CharacterRig& CharacterRig::rig_of(std::string_view folder) {
    static std::map<std::string, CharacterRig, std::less<>> rigs;
    if (auto found = rigs.find(folder); found != rigs.end())
        return found->second;
    const std::string file = std::string(folder) + "/rig.json";
    CharacterRig rig;
    Result<json> parsed = read_resource_json(file);
    if (parsed) {
        if (Result<CharacterRig> read = from_json(*parsed, file))
            rig = std::move(*read);
        else
            print_error(read.error());
    } else {
        print_error(parsed.error());
    }
    // A failed read is stored too, as an empty rig, so later calls neither read the file again nor
    // repeat the error. Map nodes do not move, so references handed out earlier survive new
    // folders being added.
    return rigs.emplace(std::string(folder), std::move(rig)).first->second;
}

void CharacterRig::build(Node* root) const {
    LK_FAIL_COND(!root, "a rig needs the character's root");
    for (const Part& part : parts_) {
        // The parent is looked up in the tree built so far, which is why parents have to be listed
        // before their children. When a part is skipped, those below it find no parent and are
        // skipped as well.
        Node* parent = part.parent.empty() || part.parent == "." ? root : root->get_node(part.parent);
        if (!parent) {
            print_error("rig part \"" + part.name + "\": no parent \"" + part.parent + "\"");
            continue;
        }
        std::unique_ptr<Node2D> node = make_node(part);
        node->set_position(part.position);
        node->set_rotation(part.rotation);
        node->set_scale(part.scale);
        node->set_z_index(part.z);
        node->set_visible(part.visible);
        // The move empties `node`, so the pointer that add_child returns is the one to use from
        // here.
        Node* added = parent->add_child(std::move(node));
        added->set_owner(root);
    }
}

}  // namespace lk::game

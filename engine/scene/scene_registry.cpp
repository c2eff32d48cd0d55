/*
 * Maps scene paths to builders and runs the matching one on request, handing the fresh root to the
 * caller. An unknown path and a builder without a result both end in an error message and null.
 */
#include "engine/scene/scene_registry.h"

#include "engine/core/log.h"

namespace lk {

SceneRegistry& SceneRegistry::singleton() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::register_scene(std::string path, Builder builder) {
    // Checked before the assignment below, which moves path away and overwrites any earlier
    // builder.
    if (builders_.count(path))
        print_warning("scene \"" + path + "\" registered twice; the last builder wins");
    builders_[std::move(path)] = std::move(builder);
}

bool SceneRegistry::has(std::string_view path) const {
    return builders_.find(path) != builders_.end();
}

std::unique_ptr<Node> SceneRegistry::instance(std::string_view path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        print_error("no scene is registered as \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::unique_ptr<Node> root = it->second();
    if (!root)
        print_error("the builder of scene \"" + std::string(path) + "\" built nothing");
    return root;
}

// The map iterates in key order, which is what sorts the result.
std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& [path, b] : builders_)
        out.push_back(path);
    return out;
}

}  // namespace lk

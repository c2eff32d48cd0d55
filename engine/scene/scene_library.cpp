/*
 * Keeps one builder per scene path and runs it anew for each instance, so callers get separate
 * node trees that they own. Lookups take a string_view without making a string, through the map's
 * transparent comparison.
 */
#include "engine/scene/scene_library.h"

#include "engine/core/log.h"

namespace lk {

SceneLibrary& SceneLibrary::singleton() {
    static SceneLibrary registry;
    return registry;
}

void SceneLibrary::register_scene(std::string path, Builder builder) {
    if (builders_.count(path))
        print_warning("scene \"" + path + "\" registered twice; the last builder wins");
    builders_[std::move(path)] = std::move(builder);
}

// The builder is moved out before its entry is erased. Afterwards the path is unregistered, so
// another builder can be registered for it without the duplicate warning.
SceneLibrary::Builder SceneLibrary::take_scene(std::string_view path) {
    auto it = builders_.find(path);
    if (it == builders_.end())
        return {};
    Builder builder = std::move(it->second);
    builders_.erase(it);
    return builder;
}

bool SceneLibrary::has(std::string_view path) const {
    return builders_.find(path) != builders_.end();
}

std::unique_ptr<Node> SceneLibrary::instance(std::string_view path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        print_error("no scene is registered as \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The builder stays registered, so a path can be instanced repeatedly. An empty std::function
    // would throw here.
    std::unique_ptr<Node> root = it->second();
    if (!root)
        print_error("the builder of scene \"" + std::string(path) + "\" built nothing");
    return root;
}

std::vector<std::string> SceneLibrary::paths() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& [path, b] : builders_)
        out.push_back(path);
    return out;
}

}  // namespace lk

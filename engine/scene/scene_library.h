#pragma once
// SceneLibrary: the builders of "packed scenes", keyed by scene path
// ("scenes/character/plant/plant_001_pea_shooter_single"). Instancing a path runs its builder and gives
// the caller the new scene's root, which owns the scene's nodes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace lk {

class SceneLibrary {
  public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    // The registry of the program; tests may make their own.
    static SceneLibrary& singleton();

    // A second builder for a path replaces the first (with a warning).
    void register_scene(std::string path, Builder builder);
    bool has(std::string_view path) const;
    // Takes the path's builder out of the registry and hands it back (empty when there was none).
    Builder take_scene(std::string_view path);
    // Null, with an error naming the path, when no builder is registered or it built nothing.
    std::unique_ptr<Node> instance(std::string_view path) const;
    // Registered paths, sorted.
    std::vector<std::string> paths() const;

  private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace lk

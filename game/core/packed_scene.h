#pragma once
// PackedScene: a handle on a shipped scene, named by its scene path. Instancing runs the builder that
// the scene's subsystem registered in the engine's SceneLibrary. The registries hand these out; an
// empty handle (a lookup that found nothing) refuses to instance, so a Null kind never builds anything.
//
// The handle views its path: the path must outlive it (the registries keep theirs for the whole run).
#include <memory>
#include <string_view>

#include "engine/core/node.h"

namespace lk::game {

class PackedScene {
  public:
    constexpr PackedScene() = default;
    constexpr explicit PackedScene(std::string_view path) : path_(path) {}

    constexpr std::string_view path() const { return path_; }
    constexpr bool is_empty() const { return path_.empty(); }

    // The new scene's root, or null with an error when the handle is empty or nothing builds the path.
    std::unique_ptr<Node> instantiate() const;

    constexpr bool operator==(const PackedScene&) const = default;

  private:
    std::string_view path_;
};

}  // namespace lk::game

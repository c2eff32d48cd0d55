#pragma once
// SceneAbsent: a registered scene taken out of the program's scene library for one test's scope, so
// that the game's answer to a kind whose scene is missing can still be tried once every kind has one.
#include <string>

#include "engine/scene/scene_library.h"

namespace lk::test {

class SceneAbsent {
  public:
    explicit SceneAbsent(std::string path)
        : path_(std::move(path)), builder_(SceneLibrary::singleton().take_scene(path_)) {}
    ~SceneAbsent() {
        if (builder_)
            SceneLibrary::singleton().register_scene(path_, std::move(builder_));
    }
    SceneAbsent(const SceneAbsent&) = delete;
    SceneAbsent& operator=(const SceneAbsent&) = delete;

  private:
    std::string path_;
    SceneLibrary::Builder builder_;
};

}  // namespace lk::test

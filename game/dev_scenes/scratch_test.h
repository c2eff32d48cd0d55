#pragma once
// ScratchTest: a developer's screen, reached from no other (open it with --scene), that shows two engine
// rules at work on the console. Two almanac grounds overlap, each with an overlap area: the pool's area
// reports the roof's area entering ("检测到区域2" and the entering area's parent) and leaving
// ("检测到区域2离开"), the roof's area reports meeting the pool's ("区域2检测到区域一"). Its button
// ("点击按钮") frees one of two nodes at the end of the frame and, a frame later, prints which of the two is
// still valid, with the node list before and after.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class ScratchTest : public Node2D {
  public:
    static constexpr std::string_view kScenePath = "scenes/dev/scratch_test";

    ScratchTest();
    static void register_scene(SceneLibrary& library);

  private:
    Task check_freed_nodes();
    void print_nodes(std::string_view when) const;

    std::vector<WeakRef<Node>> nodes_;
};

}  // namespace lk::game

#pragma once
// ImageCombiner: a developer's screen, reached from no other (open it with --scene). Pictures arranged
// on a transparent drawing surface inside a frame are saved, as drawn, as "combined_result.png" in the
// data folder (the program's own folder is not ours to write), written atomically; the path is printed.
#include <filesystem>

#include "engine/core/result.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace lk::game {

class ImageCombiner : public Control {
  public:
    static constexpr std::string_view kScenePath = "scenes/dev/image_combiner";
    static constexpr std::string_view kFileName = "combined_result.png";
    static constexpr Rect2 kSurfaceRect{{250, 80}, {300, 360}};

    ImageCombiner();
    static void register_scene(SceneLibrary& library);

    // Draws the surface alone and saves it; the file written.
    Result<std::filesystem::path> save_combined();

    Control& surface() const { return *surface_; }

  private:
    Control* surface_;
    Label* result_;
};

}  // namespace lk::game

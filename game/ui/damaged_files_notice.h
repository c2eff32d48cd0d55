#pragma once
// DamagedFilesNotice: tells the player, over the first screen, which of their files were damaged and
// set aside at start (the profile list, a progress file, a settings file) and where each copy was kept,
// in an error dialog, from DamagedFile's list of this run, which it clears once shown. It lies on a layer
// of its own under the tree's root, so it stays over whatever screen opens, and frees itself when the
// player closes it.
#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "game/core/damaged_file.h"
#include "game/ui/dialog_error.h"

namespace lk {
class SceneTree;
}

namespace lk::game {

class DamagedFilesNotice : public CanvasLayer {
  public:
    static constexpr int kLayer = 60;
    static constexpr Vector2 kPanelSize{600.0, 320.0};

    explicit DamagedFilesNotice(const std::vector<DamagedFile::SetAside>& set_asides);

    // Adds the notice to the tree when this run set anything aside, and clears the list; returns the
    // notice, or null.
    static DamagedFilesNotice* show_if_any(SceneTree& tree);
    // The dialog's text for these set-asides, paths shown from the data folder.
    static std::string text_of(const std::vector<DamagedFile::SetAside>& set_asides);

    DialogError& dialog() const { return *dialog_; }

  private:
    DialogError* dialog_;
};

}  // namespace lk::game

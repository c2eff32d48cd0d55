#pragma once
// ChooseLevelButtonCustomize: a tile of the custom-level screen, named by its level file (without the
// extension). A file that was refused makes a tile without a record that shows the name and says the
// file is broken (the reason is on the log); it can never be pressed.
#include <string>

#include "game/choose_level/choose_level_button.h"

namespace lk::game {

class ChooseLevelButtonCustomize : public ChooseLevelButton {
  public:
    static constexpr std::string_view kRefusedText = "文件有误";
    // Four rows of tiles fit a page.
    static constexpr Vector2 kSize{kWidth, 92.0};

    // A tile of a level that loaded (`record` set) or was refused (`record` null).
    ChooseLevelButtonCustomize(Ref<ResourceLevelData> record, std::string level_name);

    const std::string& level_name() const { return level_name_; }
    bool is_refused() const { return is_empty(); }

  private:
    std::string level_name_;
};

}  // namespace lk::game

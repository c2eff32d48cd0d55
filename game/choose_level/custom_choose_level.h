#pragma once
// CustomChooseLevel: the custom-level screen. Its pages are made at opening from the level files of the
// folder "level_game_para" inside the data folder (the program's own folder is not the player's to
// write): every file directly in it whose extension is ".json" (in any case), sorted by name, 20 tiles a
// page. Each file is read as data and checked field by field (LevelDataCodec) before its tile is listed:
// a good file prints "加载游戏参数资源文件：" and its name, a refused one "资源加载失败:", its path and
// the reason, and is listed as a refused tile. A missing folder prints "目录不存在:" and gives no page.
//
// A custom level's save name is the screen's mode number and the file name ("105_my_level"), so its
// progress stays with it when other files are added or removed; its page is only where it is shown.
// Custom levels are never locked. The help panel ("Help") says where the folder is.
#include <filesystem>

#include "engine/ui/grid_container.h"
#include "engine/ui/panel.h"
#include "game/choose_level/choose_level.h"

namespace lk::game {

class CustomChooseLevel : public ChooseLevel {
  public:
    static constexpr int num_level_button_every_page = 20;
    static constexpr std::string_view kFolderName = "level_game_para";
    static constexpr std::string_view kExtension = ".json";

    CustomChooseLevel();

    // The level folder; none (reported) when the data folder cannot be had.
    static std::optional<std::filesystem::path> level_folder();

    void _on_help_pressed();
    void _on_button_ok_pressed();

  protected:
    void build_pages() override;
    void name_level(ResourceLevelData& record, int page, std::string_view id) const override;

  private:
    GridContainer* new_page(const GridContainer& template_page, int index);
};

}  // namespace lk::game

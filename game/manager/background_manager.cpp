#include "game/manager/background_manager.h"

#include <filesystem>

#include "game/core/global.h"

namespace lk::game {

BackgroundManager::BackgroundManager() : MainGameSubManager("BackgroundManager") {
    background_ = make_child<Sprite2D>("Background");
    background_->set_centered(false);
    background_->set_position(kBackgroundOrigin);
}

std::string BackgroundManager::background_picture(ConstLevelData::GameBg bg) {
    std::filesystem::path file(ConstLevelData::game_bg_texture(bg));
    file.replace_extension(".svg");
    return std::string(ConstLevelData::kBackgroundFolder) + "/" + file.string();
}

void BackgroundManager::init_manager() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    background_->set_texture(background_picture(level->game_BG));
    if (Global* global = Global::singleton()) {
        global->is_stair = level->game_BG == ConstLevelData::GameBg::Stair;
        global->is_garage = level->game_BG == ConstLevelData::GameBg::Garage;
    }
}

}  // namespace lk::game

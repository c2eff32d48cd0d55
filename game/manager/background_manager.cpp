/*
 * Builds the battle's scenery in two stages. The constructor makes the nodes whose place comes
 * from the layout; init_manager later fills them from the level's data, choosing picture, house,
 * pool and overlays, and does nothing without a level. Overlays and pool are held weakly, so each
 * use checks that they are still there.
 */
#include "game/manager/background_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/scene_library.h"
#include "game/core/global.h"
#include "game/main_game_item/scenery/main_game_rain.h"

namespace lk::game {

BackgroundManager::BackgroundManager(const MainGameLayout& layout, const SceneLibrary& scenes)
    : MainGameSubManager("BackgroundManager"), scenes_(scenes) {
    background_layer_ = make_child<CanvasLayer>("BackgroundLayer");
    background_layer_->set_layer(kBackgroundLayer);
    background_layer_->set_follow_viewport(true);
    background_ = background_layer_->make_child<Sprite2D>("Background");
    background_->set_centered(false);
    background_->set_position(kBackgroundOrigin);
    if (layout.pool) {
        auto* pool = background_->make_child<Pool>(layout.pool->size);
        // The pool is a child of the picture, so the origin is taken off its layout position: x =
        // 10 becomes 340 under a parent at -330, which lands at 10 again.
        pool->set_position(layout.pool->position - kBackgroundOrigin);
    }
    home_ = make_child<MainGameHome>(layout.house);
    frontground_ = make_child<Node2D>("Frontground");
    frontground_->set_z_index(kFrontgroundZ);
    rain_rect_ = layout.rain;
}

void BackgroundManager::register_scenes(SceneLibrary& library) {
    if (!library.has(kRainScene))
        library.register_scene(std::string(kRainScene), [] { return std::make_unique<MainGameRain>(); });
}

std::string BackgroundManager::background_picture(ConstLevelData::GameBg bg) {
    // Only the extension changes: a table entry "a.png" gives the background folder followed by
    // "/a.svg".
    std::filesystem::path file(ConstLevelData::game_bg_texture(bg));
    file.replace_extension(".svg");
    return std::string(ConstLevelData::kBackgroundFolder) + "/" + file.string();
}

void BackgroundManager::init_manager() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    init_background();
    init_frontground();
    // Both flags are written for every level, false included, so a value left by an earlier battle
    // does not carry over.
    if (Global* global = Global::singleton()) {
        global->is_stair = level->game_BG == ConstLevelData::GameBg::Stair;
        global->is_garage = level->game_BG == ConstLevelData::GameBg::Garage;
    }
}

void BackgroundManager::init_background() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    using Bg = ConstLevelData::GameBg;
    background_->set_texture(background_picture(level->game_BG));
    home_->init_home(level->game_BG);
    if (!level->is_zombie_can_home) {
        print_line("僵尸无法进房");
        home_->disable_home();
    }
    if (level->game_BG == Bg::Pool || level->game_BG == Bg::Fog) {
        // The pool node exists only if the constructor's layout had one, so a pool or fog level
        // can meet a scene without it; that is reported and the battle goes on.
        pool_ = background_->get_node_as<Pool>("Pool");
        if (Pool* pool = pool_.get())
            pool->init_pool(*level);
        else
            print_error("background " + std::to_string(int(level->game_BG)) +
                        " has a pool but this battle scene has none; the picture shows without water");
    }
}

void BackgroundManager::init_frontground() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    if (level->is_fog)
        fog_ = add_overlay(kFogScene);
    if (level->is_rain) {
        rain_ = add_overlay(kRainScene);
        // The layout's rain rectangle can be applied only to a Control; an overlay with another
        // root, or none, is left as it is.
        if (auto* rain = dynamic_cast<Control*>(rain_.get()))
            rain->set_rect(rain_rect_);
    }
}

void BackgroundManager::start_next_game_background_manager_update() {
    // Levels without fog, or whose fog has already been freed, have nothing to send out here.
    if (Node* fog = fog_.get())
        fog->call("fog_outside");
}

Node* BackgroundManager::add_overlay(std::string_view scene) {
    if (!scenes_.has(scene)) {
        print_error("background: the scene " + std::string(scene) +
                    " is missing; the level plays without it");
        return nullptr;
    }
    return frontground_->add_child(scenes_.instance(scene));
}

}  // namespace lk::game

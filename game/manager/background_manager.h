#pragma once
// BackgroundManager: the battle's scenery. It shows the level's background picture (GameBg) behind the
// lawn, its left edge at kBackgroundOrigin so that the house stands left of the lawn and the street
// right of it, and tells Global whether the battle has the stair or the garage background. The pictures
// are our SVG files under ConstLevelData::kBackgroundFolder, named as the background table names them
// with the extension .svg.
//
// The picture (with the pool) lies in its own layer, "BackgroundLayer", which follows the camera as the
// world does but is numbered below every interface layer: the seed bank, sent behind the world during
// the main game so that plants and zombies pass over it, still stands in front of the lawn's ground.
//
// It holds the scene's house ("Home": door overlay and mask of the background, the area that loses the
// battle), the pool under Background when the scene's layout has one, and "Frontground", drawn over the
// lawn and the characters, where the fog and the rain overlay go. The fog scene is registered by the
// fog's own code; a library without it reports a fog level and plays it without fog.
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/main_game_item/scenery/main_game_home.h"
#include "game/main_game_item/scenery/pool.h"
#include "game/manager/main_game_layout.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class BackgroundManager : public MainGameSubManager {
  public:
    static constexpr Vector2 kBackgroundOrigin{-330.0, 0.0};
    static constexpr int kFrontgroundZ = 100;
    // Below the seed bank's layer while the bank lies behind the world.
    static constexpr int kBackgroundLayer = -10;
    // The two overlay scenes (roots Fog and MainGameRain).
    static constexpr std::string_view kFogScene = "scenes/main_game/fog";
    static constexpr std::string_view kRainScene = "scenes/main_game/main_game_rain";

    // The overlays are built from `scenes`, which must outlive the manager.
    explicit BackgroundManager(const MainGameLayout& layout = MainGameLayout{},
                               const SceneLibrary& scenes = SceneLibrary::singleton());

    // Registers the rain overlay's scene.
    static void register_scenes(SceneLibrary& library);
    // The resource name of a background's picture.
    static std::string background_picture(ConstLevelData::GameBg bg);

    Sprite2D& background() const { return *background_; }
    CanvasLayer& background_layer() const { return *background_layer_; }
    Node2D& frontground() const { return *frontground_; }
    MainGameHome& home() const { return *home_; }
    // Set up by init_background (pool and fog backgrounds) and init_frontground; null otherwise.
    Pool* pool() const { return pool_.get(); }
    Node* fog() const { return fog_.get(); }
    Node* rain() const { return rain_.get(); }

    void init_manager() override;
    void init_background();
    void init_frontground();
    // Between rounds: the fog goes out.
    void start_next_game_background_manager_update();

  private:
    // The scene's root added to Frontground, or null (reported) when nothing builds it.
    Node* add_overlay(std::string_view scene);

    const SceneLibrary& scenes_;
    CanvasLayer* background_layer_;
    Sprite2D* background_;
    MainGameHome* home_;
    Node2D* frontground_;
    Rect2 rain_rect_;
    WeakRef<Pool> pool_;
    WeakRef<Node> fog_;
    WeakRef<Node> rain_;
};

}  // namespace lk::game

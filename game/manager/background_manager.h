#pragma once
// BackgroundManager: the battle's scenery. It shows the level's background picture (GameBg) behind the
// lawn, its left edge at kBackgroundOrigin so that the house stands left of the lawn and the street
// right of it, and tells Global whether the battle has the stair or the garage background. The pictures
// are our SVG files under ConstLevelData::kBackgroundFolder, named as the background table names them
// with the extension .svg.
#include <string>

#include "engine/render/sprite_2d.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class BackgroundManager : public MainGameSubManager {
  public:
    static constexpr Vector2 kBackgroundOrigin{-330.0, 0.0};

    BackgroundManager();

    // The resource name of a background's picture.
    static std::string background_picture(ConstLevelData::GameBg bg);

    Sprite2D& background() const { return *background_; }

    void init_manager() override;

  private:
    Sprite2D* background_;
};

}  // namespace lk::game

#pragma once
// ChooseLevelScenes: the level-choice screens as packed scenes under their MainScenesMap paths. The
// adventure, mini-game, puzzle, survival and challenge screens are built from their catalogues
// (LevelCatalogue, res/scenes/choose_level/); the custom-level screen from its folder at opening
// (CustomChooseLevel). Every screen has the board, its title, the page label and the previous, next and
// back buttons; the custom one adds its help button and panel.
#include <memory>
#include <string_view>

#include "engine/scene/scene_library.h"
#include "game/choose_level/choose_level.h"
#include "game/choose_level/level_catalogue.h"

namespace lk::game {

class ChooseLevelScenes {
  public:
    // The catalogue file of each catalogued screen.
    static constexpr std::string_view kCatalogueFolder = "scenes/choose_level/";

    static void register_scenes(SceneLibrary& library);

    // A catalogued screen; a refused catalogue (reported) gives a screen without pages.
    static std::unique_ptr<Node> build(std::string_view catalogue_name);
    static std::unique_ptr<Node> build_custom();
};

}  // namespace lk::game

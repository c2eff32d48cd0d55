#pragma once
// MainGameScenes: the six battle scenes of MainScenesMap, built as packed scenes from their layout files
// (MainGameLayout): the battle root with its camera at the lawn view and its sub-managers in their fixed
// order, the background with the house, the pool and the overlays, the lawn of the scene's lanes
// ("PlantCellRow<r>", each listing its cells from the far end to the house), the lanes ("ZombieRows",
// one ZombieRow per lane with its spawn marker) and, on a roof, the slope ("MainGameSlope") whose
// heights the cells stand at. The background pictures are drawn to the same measures.
#include <string>

#include "engine/scene/scene_library.h"
#include "game/battle_seams/battle_interface.h"
#include "game/battle_seams/card_pictures.h"
#include "game/core/main_scene_registry.h"
#include "game/manager/main_game_layout.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class MainGameScenes {
  public:
    // Children of the battle root that this builder adds.

    // Registers the six scenes under their MainScenesMap paths, and the scenery scenes they use; each
    // battle root makes its interface with make_interface and its vases' pictures with card_pictures.
    static void register_scenes(SceneLibrary& library, const BattleInterfaceMaker& make_interface,
                                const CardPictures& card_pictures);
    // Reads a level file and makes it the level to play: the path of its battle scene, or empty (the
    // error reported) when the file is refused.
    static std::string open_level_file(const std::string& file);
    // Makes the record the level to play: the path of its battle scene, or empty (reported, naming
    // `source`).
    static std::string open_level(const Ref<ResourceLevelData>& record,
                                  std::string_view source = "the level");
    // The scene's layout, read from its file once per run (the fallback, reported, when refused).
    static const MainGameLayout& layout(MainScenes scene);
};

}  // namespace lk::game

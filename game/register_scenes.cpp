#include "game/register_scenes.h"

#include "game/character/character_kind_classes.h"
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"
#include "game/main_game_item/sun.h"
#include "game/manager/main_game_scenes.h"

namespace lk::game {

void register_scenes(SceneLibrary& library) {
    MainGameScenes::register_scenes(library);
    DoomShroomCrater::register_scene(library);
    Sun::register_scene(library);
    CharacterKindClasses::register_scenes(library);
}

}  // namespace lk::game

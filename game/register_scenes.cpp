/*
 * Fills a scene library by passing it to each class or group that builds scenes. Nothing is built
 * into a list here: the order below is simply the order in which the library receives the
 * registrations, and each callee decides its own paths and builders.
 */
#include "game/register_scenes.h"

#include "game/battle_interface_pieces.h"

#include "game/bullet/bullet_scenes.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/tivvet/tivvet_manager.h"
#include "game/character/zombie/boss/boss_ball_scenes.h"
#include "game/dev_scenes/image_combiner.h"
#include "game/dev_scenes/scratch_test.h"
#include "game/dev_scenes/skeleton_test.h"
#include "game/fx/bomb_effect_fire.h"
#include "game/fx/butter_splat.h"
#include "game/fx/dirt_rise_effect.h"
#include "game/fx/ice_effect.h"
#include "game/fx/plant_start_effect.h"
#include "game/main_game_item/brain_sun.h"
#include "game/main_game_item/coin.h"
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"
#include "game/main_game_item/fog/fog.h"
#include "game/main_game_item/ladder/ladder.h"
#include "game/main_game_item/sun.h"
#include "game/main_game_item/tombstone/tomb_stone.h"
#include "game/manager/main_game_scenes.h"
#include "game/start_menu/menu_scenes.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/all_cards/all_cards_pictures.h"
#include "game/ui/card_slot/card_slot_coin.h"
#include "game/ui/card_slot/card_slot_conveyor_belt.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "game/ui/card_slot/card_slot_seed_rain.h"
#include "game/ui/card_slot/zombie_card_slot_norm.h"
#include "game/ui/reminder_information.h"
#include "game/ui/trophy.h"

namespace lk::game {

void register_scenes(SceneLibrary& library) {
    // The one call that takes more than the library: the function that makes the battle interface
    // pieces, passed as a pointer, and the shared card pictures. Both are supplied from here. The
    // singleton is fetched when this line runs, so whatever it returns at that moment is what the
    // battle scenes are given.
    MainGameScenes::register_scenes(library, &BattleInterfacePieces::make, AllCardsPictures::singleton());
    DoomShroomCrater::register_scene(library);
    BombEffectFire::register_scene(library);
    Sun::register_scene(library);
    Trophy::register_scene(library);
    ReminderInformation::register_scene(library);
    // Calls named register_scenes, in the plural, leave the choice of scenes to the callee, so
    // adding one to such a group is done there and this list stays the same.
    CharacterKindClasses::register_scenes(library);
    BossBallScenes::register_scenes(library);
    MenuScenes::register_scenes(library);
    AllCards::register_scenes(library);
    CardSlotNorm::register_scene(library);
    ZombieCardSlotNorm::register_scene(library);
    CardSlotCoin::register_scene(library);
    CardSlotConveyorBelt::register_scene(library);
    CardSlotSeedRain::register_scene(library);
    ButterSplat::register_scene(library);
    BulletScenes::register_scenes(library);
    Coin::register_scenes(library);
    PlantStartEffect::register_scenes(library);
    BrainSun::register_scene(library);
    IceEffect::register_scene(library);
    TombStone::register_scene(library);
    Fog::register_scene(library);
    DirtRiseEffect::register_scene(library);
    Ladder::register_scene(library);
    // The three development scenes are registered along with the game's own, with no build switch
    // around them, so their paths are known to every library filled here.
    ImageCombiner::register_scene(library);
    SkeletonTest::register_scene(library);
    ScratchTest::register_scene(library);
    TivvetManager::register_scene(library);
}

}  // namespace lk::game

#pragma once
// The events the game sends over the EventBus, spelled as the game spells them
// ("change_is_mouse_visibel_on_hammer", "replenish_lawn_mover"), each a key with its arguments' types
// (event_key.h). Publishers and subscribers name events through these keys, so a misspelling or an
// argument of the wrong type is a compile error rather than a silent non-delivery. The comment after a
// key says what its arguments mean. Cards, markers and zombies travel as objects; the types of the
// higher subsystems are only named here.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "game/core/event_key.h"

namespace lk::game {
class HeldCard;
}  // namespace lk::game

namespace lk::game::events {

inline constexpr EventKey<int> kAddBrainValue{"add_brain_value"};  // brains to add
inline constexpr EventKey<int> kAddSunValue{"add_sun_value"};      // sun to add
inline constexpr EventKey<> kBloverBlowAwayInSkyZombie{"blover_blow_away_in_sky_zombie"};
inline constexpr EventKey<int> kCanvasLayerEffectOnce{"canvas_layer_effect_once"};  // effect kind
inline constexpr EventKey<> kCardSlotNormStartGame{"card_slot_norm_start_game"};
inline constexpr EventKey<bool> kChangeIsMouseVisibelOnHammer{
    "change_is_mouse_visibel_on_hammer"};  // visible
// the three coin-kind chances (a list of reals), the position, optionally the throw's target offset
inline constexpr EventKey<VariantList, Vector2, std::optional<Vector2>> kCreateCoin{"create_coin"};
inline constexpr EventKey<Vector2> kCreateGardenPlant{"create_garden_plant"};  // position
inline constexpr EventKey<int> kCreateTombstone{"create_tombstone"};           // how many
inline constexpr EventKey<Vector2> kCreateTrophy{"create_trophy"};             // position
inline constexpr EventKey<> kEndWaveZombie{"end_wave_zombie"};
inline constexpr EventKey<Vector2> kGoldMagnetAttractOnce{"gold_magnet_attract_once"};  // position
inline constexpr EventKey<Node*> kHmCharacterClearCard{"hm_character_clear_card"};      // the card
inline constexpr EventKey<Node*> kHmCharacterHandCard{"hm_character_hand_card"};        // the card
inline constexpr EventKey<double, double> kIceAllZombie{"ice_all_zombie"};              // freeze s, slow s
inline constexpr EventKey<int> kJalapenoBombEffect{"jalapeno_bomb_effect"};             // lane
inline constexpr EventKey<int> kJalapenoBombItemLane{"jalapeno_bomb_item_lane"};        // lane
inline constexpr EventKey<int> kJalapenoBombLaneZombie{"jalapeno_bomb_lane_zombie"};    // lane
inline constexpr EventKey<HeldCard*> kMainGameClickCard{"main_game_click_card"};        // the card
inline constexpr EventKey<> kMainGameClickShovel{"main_game_click_shovel"};
inline constexpr EventKey<int> kMainGameProgressUpdate{"main_game_progress_update"};  // progress
inline constexpr EventKey<Node*> kMultiplayerBanCard{"multiplayer_ban_card"};         // the card
inline constexpr EventKey<> kOnConfigUpdate{"on_config_update"};
inline constexpr EventKey<> kReplenishLawnMover{"replenish_lawn_mover"};
inline constexpr EventKey<> kStartNextRoundGame{"start_next_round_game"};
inline constexpr EventKey<int> kTestChangeSunValue{"test_change_sun_value"};  // the sun value
inline constexpr EventKey<> kTestDeathAllZombie{"test_death_all_zombie"};
inline constexpr EventKey<> kUpdateCardPurpleSunCost{"update_card_purple_sun_cost"};
inline constexpr EventKey<Node*> kUpdateMarker2dBrainTarget{"update_marker_2d_brain_target"};  // marker
inline constexpr EventKey<Node*> kUpdateMarker2dSunTarget{"update_marker_2d_sun_target"};      // marker
inline constexpr EventKey<> kWinMainGame{"win_main_game"};
inline constexpr EventKey<Node*> kZombieGoHome{"zombie_go_home"};  // the zombie

inline constexpr std::array<std::string_view, 32> kAll = {
    kAddBrainValue,
    kAddSunValue,
    kBloverBlowAwayInSkyZombie,
    kCanvasLayerEffectOnce,
    kCardSlotNormStartGame,
    kChangeIsMouseVisibelOnHammer,
    kCreateCoin,
    kCreateGardenPlant,
    kCreateTombstone,
    kCreateTrophy,
    kEndWaveZombie,
    kGoldMagnetAttractOnce,
    kHmCharacterClearCard,
    kHmCharacterHandCard,
    kIceAllZombie,
    kJalapenoBombEffect,
    kJalapenoBombItemLane,
    kJalapenoBombLaneZombie,
    kMainGameClickCard,
    kMainGameClickShovel,
    kMainGameProgressUpdate,
    kMultiplayerBanCard,
    kOnConfigUpdate,
    kReplenishLawnMover,
    kStartNextRoundGame,
    kTestChangeSunValue,
    kTestDeathAllZombie,
    kUpdateCardPurpleSunCost,
    kUpdateMarker2dBrainTarget,
    kUpdateMarker2dSunTarget,
    kWinMainGame,
    kZombieGoHome,
};

}  // namespace lk::game::events

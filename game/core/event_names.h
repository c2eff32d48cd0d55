#pragma once
// The names of the events the game sends over the EventBus, spelled as the game spells them
// ("change_is_mouse_visibel_on_hammer", "replenish_lawn_mover"). Publishers and subscribers name events
// through these constants, so a misspelling is a compile error rather than a silent non-delivery.
// The comment after each name gives its arguments.
#include <array>
#include <string_view>

namespace lk::game::events {

inline constexpr std::string_view kAddBrainValue = "add_brain_value";  // brains (int)
inline constexpr std::string_view kAddSunValue = "add_sun_value";      // sun (int)
inline constexpr std::string_view kBloverBlowAwayInSkyZombie = "blover_blow_away_in_sky_zombie";
inline constexpr std::string_view kCanvasLayerEffectOnce = "canvas_layer_effect_once";  // effect kind
inline constexpr std::string_view kCardSlotNormStartGame = "card_slot_norm_start_game";
inline constexpr std::string_view kChangeIsMouseVisibelOnHammer =
    "change_is_mouse_visibel_on_hammer";  // bool
// list of three coin-kind chances, position, optional throw offset
inline constexpr std::string_view kCreateCoin = "create_coin";
inline constexpr std::string_view kCreateGardenPlant = "create_garden_plant";  // position
inline constexpr std::string_view kCreateTombstone = "create_tombstone";       // count (int)
inline constexpr std::string_view kCreateTrophy = "create_trophy";             // position
inline constexpr std::string_view kEndWaveZombie = "end_wave_zombie";
inline constexpr std::string_view kGoldMagnetAttractOnce = "gold_magnet_attract_once";    // position
inline constexpr std::string_view kHmCharacterClearCard = "hm_character_clear_card";      // the card
inline constexpr std::string_view kHmCharacterHandCard = "hm_character_hand_card";        // the card
inline constexpr std::string_view kIceAllZombie = "ice_all_zombie";                       // freeze s, slow s
inline constexpr std::string_view kJalapenoBombEffect = "jalapeno_bomb_effect";           // lane (int)
inline constexpr std::string_view kJalapenoBombItemLane = "jalapeno_bomb_item_lane";      // lane (int)
inline constexpr std::string_view kJalapenoBombLaneZombie = "jalapeno_bomb_lane_zombie";  // lane (int)
inline constexpr std::string_view kMainGameClickCard = "main_game_click_card";            // the card
inline constexpr std::string_view kMainGameClickShovel = "main_game_click_shovel";
inline constexpr std::string_view kMainGameProgressUpdate = "main_game_progress_update";  // progress
inline constexpr std::string_view kMultiplayerBanCard = "multiplayer_ban_card";           // the card
inline constexpr std::string_view kOnConfigUpdate = "on_config_update";
inline constexpr std::string_view kReplenishLawnMover = "replenish_lawn_mover";
inline constexpr std::string_view kStartNextRoundGame = "start_next_round_game";
inline constexpr std::string_view kTestChangeSunValue = "test_change_sun_value";  // sun (int)
inline constexpr std::string_view kTestDeathAllZombie = "test_death_all_zombie";
inline constexpr std::string_view kUpdateCardPurpleSunCost = "update_card_purple_sun_cost";
inline constexpr std::string_view kUpdateMarker2dBrainTarget = "update_marker_2d_brain_target";  // marker
inline constexpr std::string_view kUpdateMarker2dSunTarget = "update_marker_2d_sun_target";      // marker
inline constexpr std::string_view kWinMainGame = "win_main_game";
inline constexpr std::string_view kZombieGoHome = "zombie_go_home";  // the zombie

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

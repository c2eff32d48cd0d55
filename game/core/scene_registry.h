#pragma once
// SceneRegistry: the small shipped scenes that several parts of the game create during play (pickups,
// effects, items, the shopkeeper). A process-wide table of constants: a scene is instanced on first use
// from the builder its subsystem registered, and the caller owns what it instances.
// (The engine's own scene builders are lk::SceneLibrary; this is the game's list of shared scenes.)
#include <array>
#include <string_view>

#include "game/core/packed_scene.h"

namespace lk::game {

class SceneRegistry {
  public:
    // a cell of the garden
    static constexpr PackedScene PLANT_CELL_GARDEN{"scenes/garden/plant_cell_garden"};
    // a garden plant's wish bubble
    static constexpr PackedScene GARDEN_SPEECH_BUBBLE{"scenes/garden/garden_speech_bubble"};
    // a flower pot in a garden cell
    static constexpr PackedScene GARDEN_FLOWER_POT{"scenes/garden/garden_flower_pot"};
    // the shopkeeper who talks before a battle
    static constexpr PackedScene CRAZY_ULBO{"scenes/crazy_ulbo/crazy_ulbo"};
    // a floating message
    static constexpr PackedScene REMINDER_INFORMATION{"scenes/ui/reminder_information"};
    // a diamond coin
    static constexpr PackedScene COIN_DIAMOND{"scenes/item/game_scenes_item/drop/coin_diamond"};
    // a gold coin
    static constexpr PackedScene COIN_GOLD{"scenes/item/game_scenes_item/drop/coin_gold"};
    // a silver coin
    static constexpr PackedScene COIN_SILVER{"scenes/item/game_scenes_item/drop/coin_silver"};
    // a present holding a garden plant
    static constexpr PackedScene PRESENT{"scenes/item/game_scenes_item/drop/present"};
    // the holder of one candidate card in the seed chooser
    static constexpr PackedScene CARD_CANDIDATE_CONTAINER{"scenes/ui/all_cards/card_candidate_container"};
    // the dirt puff of a planting
    static constexpr PackedScene PLANT_START_EFFECT{
        "scenes/item/game_scenes_item/plant_effect/plant_start_effect"};
    // the splash of a planting on water
    static constexpr PackedScene PLANT_START_EFFECT_WATER{
        "scenes/item/game_scenes_item/plant_effect/plant_start_effect_water"};
    // the crater of a doom explosion
    static constexpr PackedScene DOOM_SHROOM_CRATER{"scenes/fx/doom_shroom_crater"};
    // a tombstone
    static constexpr PackedScene TOMBSTONE{"scenes/item/game_scenes_item/tombstone"};
    // the troupe of back-up dancers
    static constexpr PackedScene TIVVET_MANAGER{"scenes/character/components/tivvet_manager"};
    // the trophy that ends a level
    static constexpr PackedScene TROPHY{"scenes/item/game_scenes_item/trophy"};
    // the ice over a frozen character
    static constexpr PackedScene ICE_EFFECT{"scenes/fx/ice_effect"};
    // a water splash with its sound
    static constexpr PackedScene SPLASH{"scenes/item/game_scenes_item/splash"};
    // a fire on a lawn cell
    static constexpr PackedScene FIRE{"scenes/fx/fire"};
    // butter on a zombie's head
    static constexpr PackedScene BUTTER_SPLAT{"scenes/fx/butter_splat"};
    // a sun to collect
    static constexpr PackedScene SUN{"scenes/item/game_scenes_item/sun"};
    // the dirt of a zombie rising from the ground
    static constexpr PackedScene DIRT_RISE_EFFECT{"scenes/character/item/dirt_rise_effect"};
    // a ladder on a lawn cell
    static constexpr PackedScene LADDER{"scenes/item/game_scenes_item/ladder"};

    struct Entry {
        std::string_view name;
        PackedScene scene;
    };
    // Every shared scene with its name, in the order above.
    static constexpr std::array<Entry, 23> entries() {
        return {
            Entry{"PLANT_CELL_GARDEN", PLANT_CELL_GARDEN},
            Entry{"GARDEN_SPEECH_BUBBLE", GARDEN_SPEECH_BUBBLE},
            Entry{"GARDEN_FLOWER_POT", GARDEN_FLOWER_POT},
            Entry{"CRAZY_ULBO", CRAZY_ULBO},
            Entry{"REMINDER_INFORMATION", REMINDER_INFORMATION},
            Entry{"COIN_DIAMOND", COIN_DIAMOND},
            Entry{"COIN_GOLD", COIN_GOLD},
            Entry{"COIN_SILVER", COIN_SILVER},
            Entry{"PRESENT", PRESENT},
            Entry{"CARD_CANDIDATE_CONTAINER", CARD_CANDIDATE_CONTAINER},
            Entry{"PLANT_START_EFFECT", PLANT_START_EFFECT},
            Entry{"PLANT_START_EFFECT_WATER", PLANT_START_EFFECT_WATER},
            Entry{"DOOM_SHROOM_CRATER", DOOM_SHROOM_CRATER},
            Entry{"TOMBSTONE", TOMBSTONE},
            Entry{"TIVVET_MANAGER", TIVVET_MANAGER},
            Entry{"TROPHY", TROPHY},
            Entry{"ICE_EFFECT", ICE_EFFECT},
            Entry{"SPLASH", SPLASH},
            Entry{"FIRE", FIRE},
            Entry{"BUTTER_SPLAT", BUTTER_SPLAT},
            Entry{"SUN", SUN},
            Entry{"DIRT_RISE_EFFECT", DIRT_RISE_EFFECT},
            Entry{"LADDER", LADDER},
        };
    }
};

}  // namespace lk::game

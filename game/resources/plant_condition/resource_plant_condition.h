#pragma once
// ResourcePlantCondition: a plant kind's planting-condition record. It names the slot of a lawn cell that
// the kind takes, the terrains it may be planted on, whether the kind is an upgrade (a purple card,
// planted over its base plant) and whether it has a rule of its own (`rule`, one per class of the
// record tree). Records are shipped data, loaded once at start-up and shared read-only by every kind
// that names them; the planting rules that read them belong to the lawn.
//
// A record is one JSON file, res/resources/character_resource/plant_condition/<record>.json, with
// enumerations stored by number and every key optional (a missing key takes its default):
//   {"class": "ResourcePlantConditionLilyPad", "plant_condition": 8, "place_plant_in_cell": 2,
//    "is_special_plants": true, "is_purple_card": false}
// Terrain bits of plant_condition (shared with a lawn cell's current terrain): 1 none, 2 grass,
// 4 flower pot, 8 water, 16 lily pad, 32 roof or bare ground.
//
// Loading refuses, with an error naming the file and the key, a record that is malformed or that breaks
// what the planting rules rely on: each record has the class fixed for its name; the grave buster,
// lily pad, coffee bean, sun bean and mint records are special; the coffee bean and the mint take a slot
// other than Norm; exactly the two ground-level kinds (lily pad, flower pot) take Down; exactly the
// upgrade records (000_common_purple, 048_cob_cannon) are purple.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/result.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class ResourcePlantCondition {
  public:
    // The class of the record tree whose rule applies.
    enum class Rule { Plain, GraveBuster, LilyPad, CoffeeBean, CobCannon, SunBean, Mint };

    static constexpr int kAllTerrainBits = 63;
    static constexpr std::string_view kFolder = "resources/character_resource/plant_condition";
    static constexpr size_t kShippedRecordCount = 15;

    int plant_condition = 22;  // grass, flower pot, lily pad
    PlacePlantInCell place_plant_in_cell = PlacePlantInCell::Norm;
    bool is_special_plants = false;
    bool is_purple_card = false;
    Rule rule = Rule::Plain;

    // Parses and checks the record called record_name (its file's stem); errors begin with `file`.
    static Result<ResourcePlantCondition> from_json(std::string_view text, std::string_view record_name,
                                                    std::string_view file);

    // The stand-in for a refused record: it shares no terrain bit with any cell and has no rule, so
    // the kinds that name it cannot be planted.
    static ResourcePlantCondition nowhere();

    // The names of the shipped records.
    static const std::array<std::string_view, kShippedRecordCount>& shipped_records();
};

}  // namespace lk::game

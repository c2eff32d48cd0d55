#pragma once
// A lawn for the gadget zombies: the shipped front lawn (or back yard) with its mowers, plants made by
// their cells from their registered scenes and zombies by the battle's zombie manager. Positions are
// global (the battle camera shows them 150 px further right on the screen).
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene_library.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/plant/plant_000_base.h"
#include "game/core/character_registry.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/gim_lawn_mover.h"
#include "game/manager/plant_cell_manager.h"
#include "support/test_plant.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {

// The suite's other fixtures plant stand-ins; while one of these lives, the lawn grows the real kinds,
// and the stand-ins come back with its end.
class RealPlants {
  public:
    RealPlants() {
        lk::test::LogCapture quiet;
        for (const auto& [kind, make_root] : CharacterKindClasses::plants())
            CharacterSceneBuilder::register_plant_scene(
                std::string(CharacterRegistry::find_plant_row(kind)->plant_scenes.path()), kind, make_root);
    }
    ~RealPlants() {
        lk::test::LogCapture quiet;
        for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
            if (const PlantType kind = row.kind; !row.plant_scenes.path().empty())
                SceneLibrary::singleton().register_scene(std::string(row.plant_scenes.path()), [kind] {
                    return std::make_unique<TestPlant>(kind);
                });
        }
    }
    RealPlants(const RealPlants&) = delete;
    RealPlants& operator=(const RealPlants&) = delete;
};

class GadgetTest : public ZombieBattleTest {
  public:
    GadgetTest() { plant_doubles = false; }

    void SetUp() override {
        ZombieBattleTest::SetUp();
        real_plants.emplace();
    }
    void TearDown() override {
        real_plants.reset();
        ZombieBattleTest::TearDown();
    }
    std::optional<RealPlants> real_plants;

  protected:
    // The lawn by day or at night (the magnet-shroom sleeps by day). A case's battle replaces the one
    // before, whose running mowers would otherwise meet its zombies.
    void open(bool day = true, int scene = kFrontLawn) {
        lk::test::LogCapture quiet;
        if (battle) {
            battle->free_now();
            battle = nullptr;
        }
        play(std::string(R"({"look_show_zombie": false, "is_day": )") + (day ? "true" : "false") +
             R"(, "game_sences": )" + std::to_string(scene) +
             R"(, "max_wave": 10, "start_time": 1000, "zombie_refresh_types": [1]})");
        seconds(0.6);  // the mowers slide in
    }
    PlantCell& cell(int row, int column) const { return *battle->plant_cell_manager()->cell_at(row, column); }
    template <class T = Plant000Base>
    T* plant(PlantType kind, int row, int column) {
        LawnPlant* made = cell(row, column).create_plant(kind, false, false);
        return made ? dynamic_cast<T*>(&made->plant_node()) : nullptr;
    }
    // The global x of a column's middle.
    double column_x(int column) const {
        const PlantCell& c = cell(0, column);
        return c.global_position().x + c.size().x / 2.0;
    }
    LawnMover* mower(int lane) const {
        return battle->game_item_manager()->gim_lawn_mover().all_lawn_movers()[size_t(lane)].get();
    }
    static int hp_of(const Character000Base& c) { return c.hp_component()->curr_hp(); }
};

}  // namespace lk::game::test

#pragma once
// A lawn for the gadget zombies: the shipped front lawn (or back yard) with its mowers, plants made by
// their cells from their registered scenes and zombies by the battle's zombie manager. Positions are
// global (the battle camera shows them 150 px further right on the screen).
#include <string>

#include "game/character/plant/plant_000_base.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/gim_lawn_mover.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {

class GadgetTest : public ZombieBattleTest {
  public:
    GadgetTest() { plant_doubles = false; }

  protected:
    // The lawn by day or at night (the magnet-shroom sleeps by day).
    void open(bool day = true, int scene = kFrontLawn) {
        lk::test::LogCapture quiet;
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

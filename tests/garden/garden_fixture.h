#pragma once
// The garden screen on a fresh profile, played with the mouse: its toolbar buttons and cells clicked at
// their screen points (the garden has no camera, so screen and world points are the same), pages set up
// in the profile's garden data before the screen opens.
#include <string>

#include "game/character/body_character.h"
#include "game/character/components/garden_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/core/random_source.h"
#include "game/garden/garden_flower_pot.h"
#include "game/garden/garden_manager.h"
#include "game/garden/plant_cell_garden_aquarium.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {

class GardenTest : public MenusTest {
  protected:
    enum Tool : size_t {
        kCan,
        kFertilizer,
        kBugSpray,
        kPhonograph,
        kChocolate,
        kGlove,
        kMoneySign,
        kWheelBarrow
    };

    void SetUp() override {
        MenusTest::SetUp();
        RandomSource::global().set_seed(40);
        make_profiles({"anna"});
        // Every sprout grows into a pea shooter, a land plant that never sleeps.
        profile().curr_plant = {PlantType::P001PeaShooterSingle};
    }

    GlobalGameState& profile() { return global().global_game_state(); }

    GardenManager& open_garden() {
        open(MainScenes::Garden);
        run_frames(1);
        auto* garden = dynamic_cast<GardenManager*>(tree.current_scene());
        EXPECT_NE(garden, nullptr);
        return *garden;
    }
    GardenManager& garden() { return *dynamic_cast<GardenManager*>(tree.current_scene()); }
    PlantCellGarden& cell(size_t i) { return *garden().page()->all_plant_cells().at(i); }
    GardenComponent* growth(size_t i) {
        Plant000Base* plant = cell(i).plant_in_cell();
        return plant ? plant->garden_component() : nullptr;
    }
    E_NeedItem need(size_t i) {
        GardenComponent* g = growth(i);
        return g ? g->curr_need_item : E_NeedItem::Null;
    }
    static Vector2 screen_point(const PlantCellGarden& c) { return c.get_screen_rect().center(); }

    // A plant record; need time "" means due at once.
    static VariantMap record(PlantType kind, E_GrowthStage stage, double facing = 1.0, std::string next = "",
                             int water = 0, int max_water = 5) {
        return {{"curr_plant_type", int64_t(kind)},    {"direction_x", facing},
                {"curr_growth_stage", int64_t(stage)}, {"curr_need_item", int64_t(E_NeedItem::WateringCan)},
                {"curr_water_time", int64_t(water)},   {"max_water_time", int64_t(max_water)},
                {"next_update_time", std::move(next)}, {"curr_plant_condition", int64_t(2)}};
    }
    // Puts records into cells of a saved page before the garden opens.
    void put_page(E_GardenBgType kind, int64_t page, const VariantMap& cells) {
        VariantMap pages;
        if (const Variant* saved = find_in(profile().garden_data, GardenSaveData::kind_key(kind));
            saved && saved->get_map())
            pages = *saved->get_map();
        pages[GardenSaveData::page_key(page)] = Variant(cells);
        profile().garden_data[GardenSaveData::kind_key(kind)] = Variant(std::move(pages));
    }
    static const Variant* find_in(const VariantMap& map, const std::string& key) {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    // Takes the tool from the toolbar and clicks with it at the point; waits for its work to end.
    void use_tool(Tool tool, Vector2 at) {
        click(garden().item_button(tool));
        run_frames(2);
        click(at);
        run_frames(3);
        driver.advance(ItemPlantNeedBase::kWorkSeconds + 0.2);
    }
    void right_click(Vector2 at) {
        InputEventMouseButton down(MouseButton::Right, true, at);
        tree.push_input(down);
        run_frames(1);
    }
    void move_mouse(Vector2 at) {
        InputEventMouseMotion motion;
        motion.position = at;
        tree.push_input(motion);
        run_frames(3);
    }
    int coins_lying() { return garden().coins().child_count(); }
};

}  // namespace lk::game::test

// The fog bank of fog levels: where it lies, the clear rectangles of its clearers in both drawings, and
// the blover's blow; the plants come from their cards through the mouse, as a player plants them.
#include <gtest/gtest.h>

#include "battle/battle_scene_fixture.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/character/plant/plant_026_plantern.h"
#include "game/character/plant/plant_028_blover.h"
#include "game/core/config_service.h"
#include "game/main_game_item/fog/fog.h"
#include "game/manager/background_manager.h"
#include "game/manager/card_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

// Shared steps for the fog tests: start the level, find its fog, plant from the card bank and make
// stand-alone clearers.
class FogTest : public BattleSceneTest {
  public:
    // The tests cast what they plant to Plant026Plantern and Plant028Blover, so the cells must
    // receive the real classes.
    FogTest() { plant_doubles = false; }

  protected:
    // The fog level on the back yard at night with the one card, after the fog has rolled in.
    MainGameManager& play_fog(int card) {
        // The card number is spliced in as the sole entry of the preselected list, which is why
        // plant_from_card can take the first card of the bank.
        MainGameManager* battle = play_level(R"({"type": "ResourceLevelData", "look_show_zombie": false,
            "game_sences": 1, "game_BG": 3, "is_fog": true, "is_day": false, "is_day_sun": false,
            "max_wave": 10, "start_time": 1000, "start_sun": 500, "pre_choosed_card_list_plant": [)" +
                                                 std::to_string(card) + "]}",
                                             8.0);
        EXPECT_NE(battle, nullptr);
        return *battle;
    }
    // The fog is reached through the background manager, so a battle without that manager or
    // without fog fails the expectation.
    static Fog& fog_of(MainGameManager& battle) {
        auto* background = dynamic_cast<BackgroundManager*>(battle.sub_manager("BackgroundManager"));
        auto* fog = background ? dynamic_cast<Fog*>(background->fog()) : nullptr;
        EXPECT_NE(fog, nullptr);
        return *fog;
    }
    // Plants as a player does, with one click on the card and one on the middle of the cell, then
    // reads back what stands in the cell's Norm slot.
    LawnPlant* plant_from_card(MainGameManager& battle, int row, int column) {
        auto* bank = dynamic_cast<CardSlotNorm*>(battle.card_manager()->card_slot_norm());
        // ASSERT macros need a void function, so a missing bank is recorded here and handed back
        // as nullptr, which the caller's own ASSERT then stops on.
        EXPECT_NE(bank, nullptr);
        if (!bank)
            return nullptr;
        const Control& card = *bank->card_slot_battle().curr_cards().at(0);
        click_at(card.global_position() + card.size() / 2.0);
        PlantCell& cell = *battle.plant_cell_manager()->cell_at(row, column);
        click_at(middle(cell));
        return cell.plant_in(PlacePlantInCell::Norm);
    }
    // A lone clearer of the size at a global point, as a plant's fog clearer is.
    static std::unique_ptr<Area2D> clearer(Vector2 global, Vector2 size) {
        auto area = std::make_unique<Area2D>("Area2D");
        // The position is local, so it equals the global point only under a parent that has no
        // offset of its own.
        area->set_position(global);
        area->make_child<CollisionShape2D>(Shape2D::rectangle(size));
        return area;
    }
};

TEST_F(FogTest, TheFogLiesFromX280AndAPlanternFromItsCardOpensItsRectangle) {
    MainGameManager& battle = play_fog(26);
    Fog& fog = fog_of(battle);
    EXPECT_DOUBLE_EQ(fog.global_position().x, Fog::kStartGlobalX);
    EXPECT_FALSE(fog.is_move());
    ASSERT_EQ(fog.dynamic_fog().pieces().size(), 1u) << "no clearer: the whole panel";
    EXPECT_EQ(fog.dynamic_fog().pieces()[0], (Rect2{Vector2{}, Fog::kPanelSize}));
    EXPECT_EQ(fog.dynamic_fog().params(), DynamicFog::Params{});

    auto* lamp = dynamic_cast<Plant026Plantern*>(plant_from_card(battle, 0, 6));
    ASSERT_NE(lamp, nullptr);
    ASSERT_EQ(fog.fog_clearers().size(), 1u);
    const DynamicFog::Params& params = fog.dynamic_fog().params();
    EXPECT_EQ(params.rect_count, 1);
    // The plantern's clearer: 240 x 300 around a point 40 px above its foot, in panel units.
    const Vector2 foot = lamp->global_position();
    // Panel units run from 0 to 1 across 760 x 600 px, measured from the fog's own origin: a foot
    // 380 px right of the fog's left edge gives an x of 0.5.
    const Vector2 centre{(foot.x - Fog::kStartGlobalX) / 760.0,
                         (foot.y - 40.0 - fog.global_position().y) / 600.0};
    EXPECT_NEAR(params.rect_centers[0].x, centre.x, 1e-9);
    EXPECT_NEAR(params.rect_centers[0].y, centre.y, 1e-9);
    // The sizes are half extents, so the 240 px width appears as 120 / 760 and the 300 px height
    // as 150 / 600, or 0.25.
    EXPECT_NEAR(params.rect_sizes[0].x, 120.0 / 760.0, 1e-9);
    EXPECT_NEAR(params.rect_sizes[0].y, 150.0 / 600.0, 1e-9);
    EXPECT_EQ(params.rect_rotations[0], 0.0);
    // Slots past rect_count must hold the unused centre and a zero size, so nothing stale is left
    // in them.
    for (int i = 1; i < DynamicFog::kParamSlots; ++i) {
        EXPECT_EQ(params.rect_centers[size_t(i)], DynamicFog::kUnusedCenter) << i;
        EXPECT_EQ(params.rect_sizes[size_t(i)], Vector2{}) << i;
    }
    const Vector2 lamp_in_panel = fog.dynamic_fog().to_local(foot + Vector2{0.0, -40.0});
    EXPECT_FALSE(fog.dynamic_fog().is_fogged(lamp_in_panel));
    // The probes bracket the edges: 115 px sideways is inside the half width of 120 and 125 is
    // outside, while 155 px down is past the half height of 150.
    EXPECT_FALSE(fog.dynamic_fog().is_fogged(lamp_in_panel + Vector2{115.0, 0.0}));
    EXPECT_TRUE(fog.dynamic_fog().is_fogged(lamp_in_panel + Vector2{125.0, 0.0}));
    EXPECT_TRUE(fog.dynamic_fog().is_fogged(lamp_in_panel + Vector2{0.0, 155.0}));

    // The static drawing hides the clouds the rectangle touches, at once when the setting changes.
    Global::singleton()->config_service()->set(ConfigService::Switch::fog_is_static, true);
    EXPECT_TRUE(fog.static_fog().is_visible_in_tree());
    EXPECT_FALSE(fog.dynamic_fog().is_visible_in_tree());
    int hidden = 0;
    for (Sprite2D* cloud : fog.fog_sprites()) {
        const Vector2 offset = cloud->global_position() - (foot + Vector2{0.0, -40.0});
        // A cloud counts as drawn at its texture size over 1.5, so a 150 px wide texture reaches
        // 50 px to each side and touches the rectangle when its centre is less than 120 + 50 = 170
        // px away.
        const Vector2 half = cloud->texture()->size() / 1.5 / 2.0;
        const bool touches = std::abs(offset.x) < 120.0 + half.x && std::abs(offset.y) < 150.0 + half.y;
        EXPECT_EQ(cloud->visible(), !touches) << cloud->get_path();
        hidden += !cloud->visible();
    }
    // Without this the loop would also pass if the rectangle touched no cloud at all.
    EXPECT_GT(hidden, 0);

    lamp->character_death();
    run_for(0.1);
    EXPECT_TRUE(fog.fog_clearers().empty()) << "a removed plantern takes its clearer";
    // The static drawing is still selected, so the clouds hidden above must have come back.
    for (Sprite2D* cloud : fog.fog_sprites())
        EXPECT_TRUE(cloud->visible());
}

TEST_F(FogTest, OnlyTheFirstEightClearersCutTheDynamicFogWhileEveryOneClearsTheStaticFog) {
    MainGameManager& battle = play_fog(26);
    Fog& fog = fog_of(battle);
    std::vector<Area2D*> areas;
    // The centres lie 40, 120, ... 680 px into the 760 px panel. At 20 px wide they leave gaps of
    // 60 px, so no clearer can open the fog at a neighbour's centre.
    for (int i = 0; i < 9; ++i)
        areas.push_back(
            battle.add_child(clearer({Fog::kStartGlobalX + 40.0 + 80.0 * i, 50.0}, {20.0, 20.0})));
    // The order of adding decides which eight cut the dynamic fog; index 8 comes last and is the
    // one left out.
    for (Area2D* area : areas)
        fog.add_fog_clearer(*area);
    EXPECT_EQ(fog.dynamic_fog().params().rect_count, DynamicFog::kMaxRects);
    const Vector2 ninth = fog.dynamic_fog().to_local(areas[8]->global_position());
    EXPECT_TRUE(fog.dynamic_fog().is_fogged(ninth));
    EXPECT_FALSE(fog.dynamic_fog().is_fogged(fog.dynamic_fog().to_local(areas[7]->global_position())));
    Global::singleton()->config_service()->set(ConfigService::Switch::fog_is_static, true);
    bool ninth_clears = false;
    for (Sprite2D* cloud : fog.fog_sprites()) {
        // Looks for at least one hidden cloud whose centre is within 60 px of the ninth clearer on
        // both axes.
        const Vector2 d = cloud->global_position() - areas[8]->global_position();
        if (!cloud->visible() && std::abs(d.x) < 60.0 && std::abs(d.y) < 60.0)
            ninth_clears = true;
    }
    EXPECT_TRUE(ninth_clears);
}

TEST_F(FogTest, ABloverFromItsCardBlowsTheFogOffAndItRollsBackOverTenSeconds) {
    MainGameManager& battle = play_fog(28);
    Fog& fog = fog_of(battle);
    ASSERT_DOUBLE_EQ(fog.global_position().x, Fog::kStartGlobalX);
    auto* blover = dynamic_cast<Plant028Blover*>(plant_from_card(battle, 1, 2));
    ASSERT_NE(blover, nullptr);
    // The plant frees itself during the test, so its end is checked through a weak reference and
    // not the raw pointer.
    WeakRef<Node> alive(blover);
    run_for(0.6 + Fog::kBlowAwayTime + 0.4);
    EXPECT_TRUE(blover->is_blow_away_once);
    EXPECT_DOUBLE_EQ(fog.global_position().x, fog.end_global_positon_x);
    // The wait before the fog returns is already running once the fog has reached its far
    // position.
    EXPECT_FALSE(fog.blover_end_timer().is_stopped());
    run_for(1.0);
    EXPECT_FALSE(alive) << "the blover is spent 2 s after planting";
    // Together with the 1.0 s above this comes to 0.5 s less than the full wait, which leaves room
    // for the timer having started shortly before those runs.
    run_for(Fog::kBloverEndTime - 1.5);
    EXPECT_DOUBLE_EQ(fog.global_position().x, fog.end_global_positon_x) << "still away";
    run_for(Fog::kBlowBackTime / 2.0);
    // Linear movement puts the fog at the mean of its two end positions after half the time; the
    // 10 px allow for the return not starting exactly when this run does.
    EXPECT_NEAR(fog.global_position().x, (Fog::kStartGlobalX + fog.end_global_positon_x) / 2.0, 10.0)
        << "half way back, moving linearly";
    EXPECT_TRUE(fog.is_move());
    // The extra 0.2 s covers a return that began a little late, so the fog is exactly at its start
    // and no longer flagged as moving.
    run_for(Fog::kBlowBackTime / 2.0 + 0.2);
    EXPECT_DOUBLE_EQ(fog.global_position().x, Fog::kStartGlobalX);
    EXPECT_FALSE(fog.is_move());
}

}  // namespace
}  // namespace lk::game::test

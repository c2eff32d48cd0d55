// The explosions' pictures: where they go when they start, what they start and when they end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle_seams/battle_context.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/fx/bomb_effect_cherry_bomb.h"
#include "game/fx/bomb_effect_doom.h"
#include "game/fx/bomb_effect_ice.h"
#include "game/fx/bomb_effect_lava.h"
#include "game/fx/bomb_effect_potato_mine.h"
#include "game/fx/canvas_layer_effect.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

using Flash = CanvasLayerEffect::E_CanvasLayerEffectType;

// Gives an effect a parent with a known position, so a test can tell whether the effect stayed
// under it or moved away when it started.
class BombEffectTest : public PlantTest {
  protected:
    // The effect under a holder standing at (300, 200), as under a bomb component.
    template <class T>
    T* effect_under_holder(Node& parent) {
        holder = parent.make_child<Node2D>("Holder");
        holder->set_position({300.0, 200.0});
        return holder->add_child(std::make_unique<T>());
    }
    Node2D* holder = nullptr;
};

TEST_F(BombEffectTest, EachBlastMovesIntoTheExplosionsKeepingItsPlaceAndEndsOnItsOwn) {
    // One row per effect. Shake and hit stop belong to the first three, a screen flash to the last
    // two; `ends_within` is counted from 0.1 s after the start, so the cherry bomb must be gone by
    // 1.1 s.
    struct Case {
        const char* name;
        std::unique_ptr<BombEffectBase> (*make)();
        double shake;  // 0: none
        bool hit_stop;
        int flash;  // -1: none
        double ends_within;
    };
    const Case cases[] = {
        {"cherry bomb", [] { return std::unique_ptr<BombEffectBase>(new BombEffectCherryBomb); }, 4.0, true,
         -1, 1.0},
        {"potato mine", [] { return std::unique_ptr<BombEffectBase>(new BombEffectPotatoMine); }, 4.0, true,
         -1, 1.2},
        {"lava", [] { return std::unique_ptr<BombEffectBase>(new BombEffectLava); }, 4.0, true, -1, 1.0},
        {"ice", [] { return std::unique_ptr<BombEffectBase>(new BombEffectIce); }, 0.0, false,
         int(Flash::Ice), 1.3},
        {"doom", [] { return std::unique_ptr<BombEffectBase>(new BombEffectDoom); }, 0.0, false,
         int(Flash::Doom), BombEffectDoom::kIdleLength + 0.1},
    };
    // The effects move only when a battle is running, so one is started first; its context
    // supplies the node they move to.
    battle();
    std::vector<int> flashes;
    EventBus::singleton()->subscribe(events::kCanvasLayerEffectOnce, tree.root(), "record",
                                     [&](int kind) { flashes.push_back(kind); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flashes.clear();
        // The shake strength is global and outlasts a case, so it is zeroed here; otherwise the
        // ice row, which expects 0, could read the 4 left by the lava row.
        Global::singleton()->strength = 0.0;
        holder = main_game->make_child<Node2D>("Holder");
        holder->set_position({300.0, 200.0});
        BombEffectBase* effect = holder->add_child(c.make());
        EXPECT_FALSE(effect->visible()) << "hidden until the blast";
        effect->activate_bomb_effect();
        EXPECT_TRUE(effect->visible());
        EXPECT_EQ(effect->parent(), BattleContext::running()->bombs);
        // The holder's position has to survive the change of parent, or the picture would jump
        // when the blast starts.
        EXPECT_EQ(effect->global_position(), Vector2(300.0, 200.0));
        EXPECT_EQ(Global::singleton()->strength, c.shake);
        EXPECT_EQ(tree.hit_stop_factor() < 1.0, c.hit_stop);
        EXPECT_EQ(flashes, c.flash < 0 ? std::vector<int>{} : std::vector<int>{c.flash});
        WeakRef<Node> alive(effect);
        // Freeing the holder takes its children with it, so the effect survives only because it
        // was moved out beforehand.
        holder->free_now();
        seconds(0.1);
        EXPECT_TRUE(alive) << "it outlives its owner";
        seconds(c.ends_within);
        EXPECT_FALSE(alive) << "and frees itself";
    }
}

// No battle is started here, so there is nowhere to move the effect: it plays in place and keeps
// its holder as parent, and therefore lives no longer than that holder.
TEST_F(BombEffectTest, OutsideABattleABlastPlaysUnderItsOwner) {
    Node2D* preview = tree.root()->make_child<Node2D>("Preview");
    auto* effect = effect_under_holder<BombEffectCherryBomb>(*preview);
    effect->activate_bomb_effect();
    EXPECT_EQ(effect->parent(), holder);
    EXPECT_TRUE(effect->visible());
}

}  // namespace
}  // namespace lk::game::test

#pragma once
// LaneEndTest: a level played in its own registered battle scene up to the main game, with zombies put
// straight onto its lanes, for the mowers, the falling suns and the battle's end.
#include <memory>
#include <string>
#include <string_view>

#include "battle/battle_scene_fixture.h"
#include "battle/scenery_zombie.h"
#include "game/battle_seams/zombie_row.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/zombie_manager.h"

namespace lk::game::test {

class LaneEndTest : public BattleSceneTest {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    // A level without preview reaches its main game 2.8 s after it starts.
    static constexpr double kToMainGame = 3.0;

    // The level (JSON of a level record) in the battle scene `scene`, run until its main game.
    MainGameManager& play(std::string_view json, MainScenes scene = MainScenes::MainGameFront,
                          double seconds = kToMainGame) {
        Ref<ResourceLevelData> record = level(json);
        record->game_sences = scene;
        return play(record, seconds);
    }
    MainGameManager& play(Ref<ResourceLevelData> record, double seconds = kToMainGame) {
        record_ = record;
        const std::string path = MainGameScenes::open_level(record);
        EXPECT_FALSE(path.empty());
        if (quiet_play) {
            lk::test::LogCapture quiet;
            tree.change_scene(path);
            run_for(seconds);
        } else {
            tree.change_scene(path);
            run_for(seconds);
        }
        battle_ = dynamic_cast<MainGameManager*>(tree.current_scene());
        EXPECT_NE(battle_, nullptr);
        return *battle_;
    }

    GIM_LawnMover& mowers() const { return battle_->game_item_manager()->gim_lawn_mover(); }
    ZombieManager& zombies() const { return *battle_->zombie_manager(); }

    // A zombie of `lane` standing at the global point `at`, under its lane's row.
    Zombie000Base& zombie_at(int lane, Vector2 at, int hp = 270) {
        std::unique_ptr<Zombie000Base> made = make_scenery_zombie({}, hp);
        made->lane = lane;
        Zombie000Base* zombie = zombies().zombie_row(lane)->add_child(std::move(made));
        zombie->set_global_position(at);
        return *zombie;
    }
    // The lane's spawn line at a global x.
    Vector2 lane_point(int lane, double x) const { return {x, zombies().lane_spawn_global_position(lane).y}; }

    // Whether play() keeps the battle's console lines to itself.
    bool quiet_play = true;
    Ref<ResourceLevelData> record_;
    MainGameManager* battle_ = nullptr;
};

}  // namespace lk::game::test

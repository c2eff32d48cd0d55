#pragma once
// TwoPlayerBattleTest: a two-player level (card mode MultiPlayer) played in its battle scene with both
// banks, the mouse fed at screen points: the plants' side chooses, hands over, the zombies' side
// chooses and starts, as two players at one screen do.
#include <string>

#include "cards/bank_scene_fixture.h"
#include "game/main_game_item/brain_sun.h"
#include "game/manager/brain_sun_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/card_slot/zombie_card_slot_norm.h"

namespace lk::game::test {

class TwoPlayerBattleTest : public BankMouseTest {
  public:
    using Progress = MainGameManager::E_MainGameProgress;

    static std::string two_player_level(std::string_view extra = "") {
        return std::string(R"({"type": "ResourceLevelData", "card_mode": 4, "look_show_zombie": true,
            "can_choosed_card": true, "max_choosed_card_num": 4, "monster_mode": 0, "start_sun": 50)") +
               std::string(extra) + "}";
    }

    // The level opened and run to its choice.
    MainGameManager& open_match(std::string_view extra = "") {
        MainGameManager& opened = play(two_player_level(extra), 6.0);
        battle_ = &opened;
        zombies_ = dynamic_cast<ZombieCardSlotNorm*>(opened.card_manager()->zombie_card_slot_norm());
        EXPECT_NE(zombies_, nullptr);
        return opened;
    }
    MainGameManager& battle() const { return *battle_; }
    ZombieCardSlotNorm& zombies() const { return *zombies_; }
    ZombieCardSlotBattle& brain_bank() const { return zombies_->zombie_card_slot_battle(); }
    Progress progress() const { return battle_->main_game_progress(); }
    // A click at the control's middle on screen; the flights and moves it starts end.
    void click(const Control& control) {
        click_at(middle(control));
        run_for(CardSlotNorm::kFlyTime + 0.05);
    }
    void press_start(CardSlotNorm& chooser) {
        click(*chooser.card_slot_candidate().get_node_as<Control>("StartButton"));
        run_for(CardSlotNorm::kMoveTime + 0.05);
    }
    // The plants' side takes the peashooter and hands over; the zombies' side takes its kinds and
    // starts; the battle runs into its main game.
    void choose(std::initializer_list<ZombieType> kinds = {ZombieType::Z001Norm}) {
        click(*bank_->card_slot_candidate().card_of(PlantType::P001PeaShooterSingle));
        press_start(*bank_);
        for (ZombieType kind : kinds)
            click(*zombies_->card_slot_candidate().card_of(kind));
        press_start(*zombies_);
        for (int i = 0; i < 40 && progress() != Progress::MAIN_GAME; ++i)
            run_for(0.25);
        EXPECT_EQ(progress(), Progress::MAIN_GAME);
        run_for(1.0);
    }
    // The first brain that falls, once it has landed; null when none falls within a minute.
    BrainSun* fallen_brain() {
        for (int i = 0; i < 240; ++i) {
            for (Node* child : battle_->suns()->children()) {
                auto* brain = dynamic_cast<BrainSun*>(child);
                if (brain && !brain->collected() &&
                    !(brain->spawn_sun_tween && brain->spawn_sun_tween->is_valid()))
                    return brain;
            }
            run_for(0.25);
        }
        return nullptr;
    }
    void click_pickup(const Node2D& pickup) {
        click_at(Camera2D::world_to_screen(tree, pickup.global_position()));
    }
    std::vector<std::pair<ZombieType, int>> zombies_on_lawn() const {
        std::vector<std::pair<ZombieType, int>> found;
        auto* manager = dynamic_cast<ZombieManager*>(battle_->sub_manager("ZombieManager"));
        for (const WeakRef<Zombie000Base>& zombie : manager->all_zombies_1d()) {
            if (const Zombie000Base* alive = zombie.get())
                found.emplace_back(alive->zombie_type, alive->lane);
        }
        return found;
    }

    MainGameManager* battle_ = nullptr;
    ZombieCardSlotNorm* zombies_ = nullptr;
};

}  // namespace lk::game::test

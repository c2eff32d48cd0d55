#pragma once
// HandManager: what the player holds in the mouse hand: nothing, a card or the shovel. Card and shovel
// clicks arrive as events ("main_game_click_card", "main_game_click_shovel"), the lawn cells' pointer
// notices through the plant cell manager's wiring; each goes to the state object of the current state
// (HM_NUll, HM_Character, HM_Item). A card or the shovel serves one click on a cell, whether or not it
// was used. A right press, or a left press with no cell under the pointer, empties a full hand. Leaving
// a state always runs its exit_status, also when the new state is the same.
//
// The pointer comes in screen coordinates; the ghost, the shadows and the real shovel stand in the
// world, so mouse_position() is the pointer's world point through the battle camera, taken anew at
// each call (the camera may pan under a resting pointer).
#include "engine/render/node_2d.h"
#include "game/battle_seams/zombie_lanes.h"
#include "game/manager/hand/hm_character.h"
#include "game/manager/hand/hm_item.h"
#include "game/manager/hand/hm_null.h"
#include "game/manager/hand/real_shovel.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class PlantCellManager;

class HandManager : public MainGameSubManager {
  public:
    enum class E_HandManagerStatus { Null = 0, Character = 1, Item = 2 };
    static constexpr int kHeldDepth = 1000;

    HandManager();

    E_HandManagerStatus curr_hm_status() const { return status_; }
    void set_curr_hm_status(E_HandManagerStatus status);
    PlantCell* curr_plant_cell() const { return curr_plant_cell_.get(); }

    HM_Character& hm_character() const { return *hm_character_; }
    HM_Item& hm_item() const { return *hm_item_; }
    HM_NUll& hm_null() const { return *hm_null_; }
    RealShovel& real_shovel() const { return *real_shovel_; }
    // The parent of the held card's ghost and shadows.
    Node2D& temporary_character() const { return *temporary_character_; }
    // The lawn of the battle (or the one given for a hand used without a battle), or null.
    PlantCellManager* plant_cell_manager() const;
    void set_plant_cell_manager(PlantCellManager* lawn) { lawn_ = lawn; }
    // The battle's zombie lanes (its "ZombieManager"), or null.
    ZombieLanes* zombie_lanes() const;
    // The pointer's point in the world the ghost is drawn in.
    Vector2 mouse_position() const;

    void init_manager() override;

    void _click_card(HeldCard& card);
    void _click_shovel();
    void _on_cell_mouse_enter(PlantCell* cell);
    void _on_cell_mouse_exit(PlantCell* cell);
    void _on_click_cell(PlantCell* cell);

    void _ready() override;
    void _process(double delta) override;
    void _input(InputEvent& event) override;

  private:
    E_HandManagerStatus status_ = E_HandManagerStatus::Null;
    WeakRef<PlantCell> curr_plant_cell_;
    WeakRef<PlantCellManager> lawn_;
    Vector2 mouse_screen_position_;
    HM_Character* hm_character_;
    HM_Item* hm_item_;
    HM_NUll* hm_null_;
    RealShovel* real_shovel_;
    Node2D* temporary_character_;
};

}  // namespace lk::game

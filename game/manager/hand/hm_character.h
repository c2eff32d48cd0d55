#pragma once
// HM_Character: the hand manager's state object for a held card. The card's ghost follows the pointer
// under TemporaryCharacter; over a cell where the card's plant may be planted now a half-transparent
// shadow stands at the plant's slot, and a click plants it through the cell. In column mode the shadow
// shows in every row of the column where the plant may go, and one click plants in each of them. The
// card is told it was used (its bank pays and cools it) once per click, and only when the click made
// at least one plant. While an upgrade card is held every plant it could replace pulses.
//
// Zombie cards are taken and dropped like plant cards; they are placed by the zombie manager's lanes,
// which the hand does not reach yet, so they show no shadow and place nothing.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/hand/held_card.h"
#include "game/resources/plant_condition/resource_plant_condition.h"

namespace lk::game {

class HandManager;

class HM_Character : public Node {
  public:
    static constexpr Vector2 kNoKeyboardGhost{-9999.0, -9999.0};
    static constexpr double kShadowAlpha = 0.5;

    explicit HM_Character(HandManager& hand_manager);

    void init_hm_character();
    void character_process();
    // Takes the card, dropping a card already held.
    void click_card(HeldCard& card);
    void mouse_enter(PlantCell* cell);
    void mouse_exit(PlantCell* cell);
    void click_cell(PlantCell* cell);
    void exit_status() { _clear_curr_data(); }
    void _clear_curr_data();

    // The held card, or null.
    HeldCard* curr_card() const { return card_.is_alive() ? card_ptr_ : nullptr; }
    bool is_shadow_in_cell() const { return is_shadow_in_cell_; }
    bool is_mode_column() const { return is_mode_column_; }
    Node2D* ghost() const { return ghost_.get(); }
    Node2D* shadow() const { return shadow_.get(); }
    // Column mode: one shadow per row of the lawn, by row.
    const std::vector<Node2D*>& column_shadows() const { return column_shadows_; }
    // Set by the two-player cursor while it holds the card; kNoKeyboardGhost when none does.
    Vector2 keyboard_ghost_target = kNoKeyboardGhost;

  private:
    bool update_cell_shadow(const PlantCell& cell, Node2D& shadow) const;
    const PlantCellGrid* grid() const;

    HandManager& hand_manager_;
    WeakRef<Node> card_;
    HeldCard* card_ptr_ = nullptr;
    const ResourcePlantCondition* plant_condition_ = nullptr;
    WeakRef<Node2D> ghost_;
    WeakRef<Node2D> shadow_;
    std::vector<Node2D*> column_shadows_;
    std::vector<WeakRef<Node>> curr_all_preplant_purple_;
    bool is_shadow_in_cell_ = false;
    bool is_mode_column_ = false;
};

}  // namespace lk::game

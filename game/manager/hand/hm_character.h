#pragma once
// HM_Character: the hand manager's state object for a held card. The card's ghost follows the pointer
// under TemporaryCharacter; over a cell where the card's plant may be planted now a half-transparent
// shadow stands at the plant's slot, and a click plants it through the cell. In column mode the shadow
// shows in every row of the column where the plant may go, and one click plants in each of them. The
// card is told it was used (its bank pays and cools it) once per click, and only when the click made
// at least one plant or zombie. While an upgrade card is held every plant it could replace pulses.
//
// A zombie card shows its shadow in the middle of a cell whose lane suits the kind (land, pool or
// both) and that allows zombies (the bungee zombie and the spider imp go anywhere), at the lane's
// spawn height; a click makes the zombie through the battle's zombie lanes.
//
// The ghost is a copy of the card's picture with its first child at full size, drawn one level above
// its parent; the shadows are copies of that first child.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/battle_seams/zombie_lanes.h"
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
    ZombieRowType zombie_row_type() const { return zombie_row_type_; }
    Node2D* ghost() const { return ghost_.get(); }
    Node2D* shadow() const { return shadow_.get(); }
    // Column mode: one shadow per row of the lawn, by row.
    const std::vector<Node2D*>& column_shadows() const { return column_shadows_; }
    // Set by the two-player cursor while it holds the card; kNoKeyboardGhost when none does.
    Vector2 keyboard_ghost_target = kNoKeyboardGhost;

  private:
    bool update_cell_shadow(const PlantCell& cell, Node2D& shadow) const;
    bool update_plant_shadow(const PlantCell& cell, Node2D& shadow) const;
    bool update_zombie_shadow(const PlantCell& cell, Node2D& shadow) const;
    // Uses the card on the cell once (the position is the zombie's x); whether something was made.
    bool use_card_on(PlantCell& cell, double zombie_x) const;
    // The middle of the cell at its lane's spawn height, raised or lowered by the roof there.
    Vector2 zombie_position(const PlantCell& cell, const ZombieLanes& lanes) const;
    // A copy of the picture's first child at full size, fully transparent.
    Node2D* make_shadow(std::string name) const;
    const PlantCellGrid* grid() const;
    // Lawn rows for a plant card, zombie lanes for a zombie card.
    int column_row_count() const;

    HandManager& hand_manager_;
    WeakRef<Node> card_;
    HeldCard* card_ptr_ = nullptr;
    const ResourcePlantCondition* plant_condition_ = nullptr;
    ZombieRowType zombie_row_type_ = ZombieRowType::Land;
    WeakRef<Node2D> ghost_;
    WeakRef<Node2D> shadow_;
    std::vector<Node2D*> column_shadows_;
    std::vector<WeakRef<Node>> curr_all_preplant_purple_;
    bool is_shadow_in_cell_ = false;
    bool is_mode_column_ = false;
};

}  // namespace lk::game

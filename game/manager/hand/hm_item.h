#pragma once
// HM_Item: the hand manager's state object for the shovel. Over a cell it highlights the plant that the
// shovel would dig up (chosen by the third of the cell under the pointer, Float at the top, Norm in the
// middle, Shell at the bottom, falling back through the other slots), moves the highlight every frame
// when the cell held two or more plants on entering, and digs the highlighted plant up on a click.
#include "engine/core/node.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/hand/real_shovel.h"

namespace lk::game {

class HM_Item : public Node {
  public:
    enum class E_HmItemStatus { Null = 0, Shovel = 1 };

    explicit HM_Item(RealShovel& real_shovel) : Node("HM_Item"), real_shovel_(real_shovel) {}

    E_HmItemStatus curr_hm_item_status() const { return status_; }
    LawnPlant* plant_be_shovel_look() const { return look_.is_alive() ? look_plant_ : nullptr; }
    int curr_shovel_look_plant_num() const { return look_count_; }

    void click_shovel();
    void item_process();
    void mouse_enter(PlantCell* cell);
    void mouse_exit(PlantCell* cell);
    void click_cell(PlantCell* cell);
    void exit_status();

    // Emitted when the shovel leaves the hand, so that the seed bank's icon shows it again.
    Signal<> signal_shovel_back;

  private:
    void look_at(LawnPlant* plant);
    void end_look();

    RealShovel& real_shovel_;
    E_HmItemStatus status_ = E_HmItemStatus::Null;
    WeakRef<PlantCell> curr_plant_cell_;
    WeakRef<Node> look_;
    LawnPlant* look_plant_ = nullptr;
    int look_count_ = 0;
};

}  // namespace lk::game

/*
 * Runs the sale of one plant as a conversation with the shopkeeper. use_it moves the plant's
 * record out of the cell and builds the shopkeeper; his signals then lead to sell_agree or
 * sell_disagree, and to sale_over once he has left. The record, price and source cell stay in
 * fields between these calls, because the tool is back in its button long before the answer comes.
 */
#include "game/garden/money_sign.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"

namespace lk::game {

MoneySign::MoneySign()
    : ItemPlantCellBase("MoneySign", "assets/image/garden/tool_money_sign.svg", {20.0, 20.0}) {
    // The dialog needs this one entry from the start, since use_it writes the offer into the first
    // element.
    ulbo_dialog.dialog_detail_list.push_back(CrazyUlboDialogDetailResource{
        .text = {}, .is_crazy = false, .is_hand = true, .hand_item_id = -1, .is_choosed = true});
}

void MoneySign::use_it() {
    PlantCellGarden* cell = curr_plant_cell.get();
    if (!cell)
        return;
    // The record is taken before the cell is emptied; it is the only way to restore the plant on a
    // refusal.
    choosed_plant_data = cell->get_curr_plant();
    sell_plant_cell = cell;
    cell->free_curr_plant();
    const auto stage = choosed_plant_data.find("curr_growth_stage");
    const int64_t index = stage == choosed_plant_data.end() ? 0 : stage->second.to_int(0);
    // A record without a stage counts as stage 0 and pays 1500. The clamp keeps the index inside
    // the five prices: stage 2 pays 5000, and a stage of 6 is read as 4 and pays 8000.
    curr_plant_price = price_from_stage[size_t(std::clamp<int64_t>(index, 0, 4))];
    ulbo_dialog.dialog_detail_list.front().text =
        "我给你$" + std::to_string(curr_plant_price) + "换你这棵植物！";

    std::unique_ptr<Node> cell_node = SceneRegistry::PLANT_CELL_GARDEN.instantiate();
    auto* hand_cell = dynamic_cast<PlantCellGarden*>(cell_node.get());
    Node* screen = tree() ? tree()->current_scene() : nullptr;
    if (hand_cell && screen) {
        auto hand = std::make_unique<Node2D>("HandPlant");
        hand_cell->set_position(kHandCellOffset);
        // Ownership passes from cell_node to the hand and then to the shopkeeper; hand_cell stays
        // usable as a plain pointer to the same node.
        hand->add_child(std::move(cell_node));
        auto* layer = screen->make_child<CanvasLayer>("UlboLayer");
        layer->set_layer(kUlboLayer);
        auto keeper = std::make_unique<CrazyUlbo>();
        keeper->init_ulbo(ulbo_dialog, std::move(hand));
        hand_cell->init_curr_plant_cell(choosed_plant_data, cell->curr_garden_bg_type);
        CrazyUlbo* ulbo = layer->add_child(std::move(keeper));
        ulbo->signal_agree_choose.connect(this, [this] { sell_agree(); });
        ulbo->signal_disagree_choose.connect(this, [this] { sell_disagree(); });
        ulbo->signal_ulbo_leave_end.connect(this, [this] { sale_over(); });
        plant_cell_give_ulbo = hand_cell;
        crazy_ulbo_ = ulbo;
        ulbo_layer_ = layer;
    } else {
        print_error("money sign: no shopkeeper to sell to; the plant stays");
        // The cell was emptied above, so the plant has to be put back when no sale can begin.
        cell->init_curr_plant_cell(choosed_plant_data, cell->curr_garden_bg_type, cell->curr_bg_page);
    }
    deactivate_it();
}

void MoneySign::sell_agree() {
    if (Global* global = Global::singleton()) {
        GlobalGameState& state = global->global_game_state();
        state.set_coin_value(state.coin_value() + curr_plant_price);
        print_line("当前金币：" + std::to_string(state.coin_value()));
    }
    if (PlantCellGarden* hand = plant_cell_give_ulbo.get())
        hand->queue_free();
    // Emitted last, when the coins already include the price, because the garden saves the page
    // and the profile on this signal.
    signal_sold.emit();
}

void MoneySign::sell_disagree() {
    if (PlantCellGarden* cell = sell_plant_cell.get())
        cell->init_curr_plant_cell(choosed_plant_data, cell->curr_garden_bg_type, cell->curr_bg_page);
    if (PlantCellGarden* hand = plant_cell_give_ulbo.get())
        hand->queue_free();
}

// Runs when he has left, after either answer. The record must last until then, since sell_disagree
// restores the plant from it.
void MoneySign::sale_over() {
    if (CanvasLayer* layer = ulbo_layer_.get())
        layer->queue_free();
    choosed_plant_data.clear();
    curr_plant_price = 0;
    sell_plant_cell = nullptr;
}

}  // namespace lk::game

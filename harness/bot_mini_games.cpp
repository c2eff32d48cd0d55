/*
 * Does at most one thing a look in a mini-game: a hammer blow, else the planting of a loose card,
 * else the breaking of a pot. Each helper reads the battle's managers, acts through clicks on
 * input_ and returns whether it clicked. The only thing remembered between looks is tried_, which
 * gains an entry with each card planting and lasts as long as the object.
 */
#include "harness/bot_mini_games.h"

#include <algorithm>
#include <vector>

#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/main_game_item/plant_cell/plant_cell_button.h"
#include "game/manager/card_manager.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/card_slot/card_slot_conveyor_belt.h"
#include "harness/battle_view.h"

namespace lk::harness {

// The order is a priority: || stops at the first helper that acted, so cards and pots wait while
// the hammer has a zombie to strike.
bool BotMiniGames::play(game::MainGameManager& battle) {
    return hammer(battle) || plant_loose_card(battle) || break_pot(battle);
}

bool BotMiniGames::hammer(game::MainGameManager& battle) {
    const game::GameItemManager* items = battle.game_item_manager();
    if (!items || !items->hammer() || !items->hammer()->is_used())
        return false;
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const game::Zombie000Base* nearest = nullptr;
    // A zombie counts only while it lives, has a lane, stands over a cell of that lane and shows
    // its body on the screen. The house is on the left, so the smallest x is the nearest.
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        if (zombie->is_death || zombie->lane < 0 ||
            !BattleView::cell_under(lawn, zombie->lane, zombie->global_position().x) ||
            !PlayerInput::on_screen(input_.screen_point(zombie->global_position() + kZombieBodyMiddle)))
            continue;
        if (!nearest || zombie->global_position().x < nearest->global_position().x)
            nearest = zombie;
    }
    if (!nearest)
        return false;
    // The offset is added in the world, before the camera's conversion: a zombie at (600, 300) is
    // struck at world point (600, 250).
    input_.click(input_.screen_point(nearest->global_position() + kZombieBodyMiddle));
    return true;
}

bool BotMiniGames::break_pot(game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const auto* hand = dynamic_cast<const game::HandManager*>(battle.sub_manager("HandManager"));
    // A pot is clicked only while the hand's status is Null, that is, while it holds nothing.
    if (!lawn || !hand || hand->curr_hm_status() != game::HandManager::E_HandManagerStatus::Null)
        return false;
    for (const std::vector<game::PlantCell*>& row : lawn->all_plant_cells()) {
        for (const game::PlantCell* cell : row) {
            if (cell->pot && input_.reaches(input_.screen_point(*cell), cell->button())) {
                input_.click(input_.screen_point(*cell));
                return true;
            }
        }
    }
    return false;
}

game::HeldCard* BotMiniGames::loose_card(game::MainGameManager& battle) const {
    game::CardManager* cards = battle.card_manager();
    if (!cards)
        return nullptr;
    // Loose cards come before the belt's. The references are weak, so a card already freed gives
    // null and fails the cast.
    for (const WeakRef<Node>& temp : cards->curr_temp_cards()) {
        auto* card = dynamic_cast<game::HeldCard*>(temp.get());
        if (card && card->card_plant_type() != game::PlantType::Null)
            return card;
    }
    if (auto* belt = dynamic_cast<game::CardSlotConveyorBelt*>(cards->card_slot_conveyor_belt())) {
        for (game::Card* card : belt->curr_cards()) {
            if (card->card_plant_type() != game::PlantType::Null)
                return card;
        }
    }
    return nullptr;
}

bool BotMiniGames::plant_loose_card(game::MainGameManager& battle) {
    game::HeldCard* card = loose_card(battle);
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    auto* shown = card ? dynamic_cast<Control*>(&card->card_node()) : nullptr;
    // Belt cards stand on the screen, loose cards in the world under the camera.
    const Vector2 card_point = shown ? shown->get_canvas_transform().xform(PlayerInput::middle_of(*shown)) : Vector2{};
    // Checked before tried_ changes, so a card that is covered or off the screen costs no cell its
    // try.
    if (!shown || !lawn || !input_.reaches(card_point, *shown))
        return false;
    // Lanes with zombies come first, in the order the zombies are listed and without repeats, then
    // the others from the top. Zombies in lanes 3, 1 and 3 on a lawn of five lanes give 3, 1, 0,
    // 2, 4.
    std::vector<int> lanes;
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        if (zombie->lane >= 0 && std::find(lanes.begin(), lanes.end(), zombie->lane) == lanes.end())
            lanes.push_back(zombie->lane);
    }
    for (int lane = 0; lane < int(lawn->all_plant_cells().size()); ++lane) {
        if (std::find(lanes.begin(), lanes.end(), lane) == lanes.end())
            lanes.push_back(lane);
    }
    const int kind = int(card->card_plant_type());
    for (int lane : lanes) {
        for (const game::PlantCell* cell : lawn->all_plant_cells()[size_t(lane)]) {
            const std::tuple<int, int, int> key{kind, cell->row_col[0], cell->row_col[1]};
            if (cell->pot || cell->get_curr_plant_num() != 0 || !cell->can_common_plant() || tried_.contains(key))
                continue;
            // Recorded before the clicks, whatever comes of them: a cell that refuses the kind is
            // passed over at the next look instead of holding the bot there.
            tried_.insert(key);
            input_.click(card_point);
            input_.click(input_.screen_point(*cell));
            return true;
        }
    }
    return false;
}

}  // namespace lk::harness

/*
 * Plans at most one planting a look from a fresh picture of the lawn. plant stores the battle and
 * the bank for the helpers, look refills grid_ and lanes_ and settles the previous planting, and
 * then the rules run in order until one plants or holds back the sun. plant_attacker,
 * plant_producer and plant_wall only choose candidate cells; plant_one picks the kind and the cell
 * among them. The helpers use battle_, bank_ and grid_ unchecked, so they may run only after look
 * has found a lawn.
 */
#include "harness/bot_planter.h"

#include <algorithm>

#include "game/battle_seams/lawn_plant.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/manager/plant_cell_manager.h"
#include "harness/battle_view.h"

namespace lk::harness {

namespace {

using Role = BotCards::Role;

}  // namespace

bool BotPlanter::is_open(const game::PlantCell& cell, game::PlantType kind) const {
    // The count must be just what the Down slot explains: 0 on a bare cell, 1 with a support in
    // it. A support that already carries a plant makes 2 against 1, and the cell is closed.
    return cell.get_curr_plant_num() == (cell.plant_in(game::PlacePlantInCell::Down) ? 1 : 0) &&
           game::PlantConditionRules::judge_is_can_plant(*grid_, cell, kind) &&
           !refused_.contains({int(kind), cell.row_col[0], cell.row_col[1]});
}

// Uses up the look for the support alone; the carried kind follows at a later look, when is_open
// accepts the cell with its Down plant. With a support of 25 sun and a kind of 100, nothing is
// planted below 125.
bool BotPlanter::plant_support(game::PlantCell& cell, game::PlantType kind) {
    if (cell.get_curr_plant_num() != 0)
        return false;
    for (game::PlantType support : cards_.of(Role::Support)) {
        // Only while the sun pays for the kind it is to carry too.
        if (!cards_.ready(*battle_, support, *bank_) || !is_open(cell, support) ||
            cards_.sun(*battle_, *bank_) < ScenarioBank::sun_cost(support) + ScenarioBank::sun_cost(kind))
            continue;
        cards_.plant(*battle_, support, cell, input_, *bank_);
        pending_ = {int(support), cell.row_col[0], cell.row_col[1]};
        return true;
    }
    return false;
}

void BotPlanter::look(const game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    grid_ = lawn ? &lawn->all_plant_cells() : nullptr;
    lanes_.assign(grid_ ? grid_->size() : 0, Lane{});
    if (!grid_)
        return;
    // Settles the last planting once: a cell that is still empty is refused for that kind from now
    // on. Clearing pending_ keeps a later, unrelated empty cell from being blamed on it.
    if (const auto [kind, row, column] = pending_; kind >= 0) {
        if (const game::PlantCell* cell = lawn->cell_at(row, column); cell && cell->get_curr_plant_num() == 0)
            refused_.insert(pending_);
        pending_ = {-1, -1, -1};
    }
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        const double x = zombie->global_position().x;
        // Zombies not yet over the lawn are left out, so they neither call for attackers nor limit
        // where plants go. The range check also guards the index into lanes_.
        if (zombie->is_death || zombie->lane < 0 || zombie->lane >= int(lanes_.size()) ||
            !BattleView::cell_under(lawn, zombie->lane, x))
            continue;
        Lane& lane = lanes_[size_t(zombie->lane)];
        // The first zombie sets the value outright, since the default 0.0 would win the min
        // against any positive x.
        lane.nearest = lane.zombies == 0 ? x : std::min(lane.nearest, x);
        ++lane.zombies;
    }
    for (size_t row = 0; row < grid_->size(); ++row) {
        for (const game::PlantCell* cell : (*grid_)[row]) {
            const game::LawnPlant* plant = cell->plant_in(game::PlacePlantInCell::Norm);
            const Role role = plant ? cards_.role(plant->plant_type()) : Role::None;
            if (role == Role::Attacker) {
                ++lanes_[row].attackers;
                lanes_[row].front_attacker = std::max(lanes_[row].front_attacker, cell->row_col[1]);
            }
            lanes_[row].wall = lanes_[row].wall || role == Role::Wall;
        }
    }
}

// Kinds go in the order cards_ gives them and cells in the caller's order, so both lists are
// priorities. A support is tried for a kind before the next kind gets its turn.
bool BotPlanter::plant_one(Role role, const std::vector<game::PlantCell*>& cells) {
    for (game::PlantType kind : cards_.of(role)) {
        if (!cards_.ready(*battle_, kind, *bank_))
            continue;
        for (game::PlantCell* cell : cells) {
            if (!is_open(*cell, kind))
                continue;
            cards_.plant(*battle_, kind, *cell, input_, *bank_);
            pending_ = {int(kind), cell->row_col[0], cell->row_col[1]};
            return true;
        }
        // No cell takes the kind as it stands: a bare cell of water or roof does once a support carries it.
        for (game::PlantCell* cell : cells) {
            if (plant_support(*cell, kind))
                return true;
        }
    }
    return false;
}

bool BotPlanter::plant_attacker(int lane) {
    const std::vector<game::PlantCell*>& row = (*grid_)[size_t(lane)];
    // With no producer among the cards the back columns need not be kept free, and attackers start
    // at column 0.
    const int back = cards_.of(Role::Producer).empty() ? 0 : kBackColumns;
    std::vector<game::PlantCell*> cells;
    for (int column = back; column < int(row.size()); ++column) {
        game::PlantCell* cell = row[size_t(column)];
        // Stops at the first cell whose right edge reaches the nearest zombie. With cells 80 wide
        // from x 0 and a zombie at 300, column 2 ends at 240 and is taken, column 3 ends at 320
        // and ends the row. The zombie count is tested first because nearest is 0.0 in an empty
        // lane.
        if (lanes_[size_t(lane)].zombies > 0 && cell->global_position().x + cell->size().x >= lanes_[size_t(lane)].nearest)
            break;
        cells.push_back(cell);
    }
    return plant_one(Role::Attacker, cells);
}

bool BotPlanter::plant_producer() {
    std::vector<game::PlantCell*> cells;
    // About kProducerCells cells however few the lanes are.
    const int lanes = std::max(1, int(grid_->size()));
    // Rounds kProducerCells / lanes up, but not below kBackColumns: 5 lanes give 2 columns, 3
    // lanes give 4, a single lane 10. The outer loop runs over columns, so the column by the house
    // fills in all lanes first.
    const int columns = std::max(kBackColumns, (kProducerCells + lanes - 1) / lanes);
    for (int column = 0; column < columns; ++column) {
        for (const std::vector<game::PlantCell*>& row : *grid_) {
            if (column < int(row.size()))
                cells.push_back(row[size_t(column)]);
        }
    }
    return plant_one(Role::Producer, cells);
}

bool BotPlanter::plant_wall(int lane) {
    const Lane& seen = lanes_[size_t(lane)];
    const std::vector<game::PlantCell*>& row = (*grid_)[size_t(lane)];
    // Front is 0 when the lane has no attacker, which the test for a negative front_attacker
    // rejects. The size test has to stand before row[front] is read.
    const size_t front = size_t(seen.front_attacker + 1);
    if (seen.wall || seen.front_attacker < 0 || front >= row.size() ||
        row[front]->global_position().x + row[front]->size().x >= seen.nearest)
        return false;
    return plant_one(Role::Wall, {row[front]});
}

void BotPlanter::plant(const game::MainGameManager& battle, ScenarioBank& bank) {
    battle_ = &battle;
    bank_ = &bank;
    look(battle);
    if (!grid_)
        return;
    const int count = int(lanes_.size());
    int nearest_undefended = -1;
    int most_zombies = -1;
    for (int lane = 0; lane < count; ++lane) {
        const Lane& seen = lanes_[size_t(lane)];
        if (seen.zombies == 0)
            continue;
        // Picks the undefended lane whose zombie has come furthest. When its attacker cannot be
        // planted yet, the look still ends there as long as the bot has any attacker card, so no
        // producer or wall eats the sun.
        if (seen.attackers == 0 &&
            (nearest_undefended < 0 || seen.nearest < lanes_[size_t(nearest_undefended)].nearest))
            nearest_undefended = lane;
        // The cap is the smaller of the two numbers: 2 zombies ask for 2 attackers, 6 zombies for
        // 4. Among equal counts the upper lane wins.
        if (seen.attackers < std::min(seen.zombies, kMostAttackers) &&
            (most_zombies < 0 || seen.zombies > lanes_[size_t(most_zombies)].zombies))
            most_zombies = lane;
    }
    // The sun is kept for an undefended lane's attacker.
    if (nearest_undefended >= 0 && (plant_attacker(nearest_undefended) || !cards_.of(Role::Attacker).empty()))
        return;
    if (plant_producer())
        return;
    for (int lane = 0; lane < count; ++lane) {
        if (lanes_[size_t(lane)].zombies > 0 && plant_wall(lane))
            return;
    }
    if (most_zombies >= 0 && plant_attacker(most_zombies))
        return;
    if (cards_.sun(battle, bank) < kRichSun)
        return;
    // Reached only with kRichSun or more; lanes without zombies now count too, and the first lane
    // with the fewest attackers is taken.
    int fewest = -1;
    for (int lane = 0; lane < count; ++lane) {
        if (lanes_[size_t(lane)].attackers < kMostAttackers &&
            (fewest < 0 || lanes_[size_t(lane)].attackers < lanes_[size_t(fewest)].attackers))
            fewest = lane;
    }
    if (fewest >= 0)
        plant_attacker(fewest);
}

}  // namespace lk::harness

/*
 * Lays vases on the lawn's cells and counts them down as they open. init_pot must run first: it
 * keeps the level, sorts the cells of the column range into land and pool candidates and, for the
 * weighted layout, fills the random pools that cerate_pot draws from. Both layouts end in
 * plant_cell_creat_pot, where a vase is made, tied to its cell and counted. In pot mode the vase's
 * open signal leads back to pot_open_update, which posts the closing event when the count reaches
 * zero. The level is held by plain pointer and must outlive its use here.
 */
#include "game/manager/pcm_scary_pot_layout.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

namespace {
using E_PotMode = ConstLevelData::E_PotMode;
using Attr = ScaryPot::E_PotInitParaAttr;
// A vase stands near the bottom of its cell, over the cell's plants.
constexpr double kPotFromCellBottom = 14.0;
constexpr int kPotDepth = 20;
}  // namespace

// All pools share the one random source, which must outlive this node. The zombie pools are
// constructed in place inside the map, and these two keys are never removed, so later lookups can
// count on them.
ScaryPotLayout::ScaryPotLayout(PlantCellManager& lawn, RandomSource& random)
    : Node("ScaryPotLayout"), lawn_(lawn), random_(&random), pot_plant_random_pool_({}, true, random) {
    for (ZombieRowType type : {ZombieRowType::Land, ZombieRowType::Pool})
        pot_zombie_random_pool_.emplace(std::piecewise_construct, std::forward_as_tuple(type),
                                        std::forward_as_tuple(VariantList{}, true, random));
}

// With weights {2, 3, 5} and r from 1 to 10, r 1-2 gives 0, 3-5 gives 1 and 6-10 gives 2. The
// third weight is not read: whatever lies above the first two falls to 2, so its share depends on
// the range r was drawn from.
int ScaryPotLayout::get_weighted_result(const std::array<int, 3>& weights, int, int64_t r) {
    if (r <= weights[0])
        return 0;
    return r <= weights[0] + weights[1] ? 1 : 2;
}

// Without a battle or zombie manager each row counts as land, so a lawn used on its own still gets
// candidates.
ZombieRowType ScaryPotLayout::row_type_of(const PlantCell& cell) const {
    const MainGameManager* battle = lawn_.main_game();
    const ZombieManager* zombies = battle ? battle->zombie_manager() : nullptr;
    return zombies ? zombies->lane_row_type(cell.row_col[0]) : ZombieRowType::Land;
}

void ScaryPotLayout::init_pot(ResourceLevelData& level) {
    level_ = &level;
    is_pot_mode_ = level.is_pot_mode;
    // Only the weighted layout needs the pools, since the fixed one takes its kinds from counts.
    // Null gathers no cells, and cerate_pot then lays nothing.
    switch (level.pot_mode) {
        case E_PotMode::Weight:
            init_pot_random_pool();
            init_plant_cell_row_on_zombie_row_type();
            break;
        case E_PotMode::Fixd:
            init_plant_cell_row_on_zombie_row_type();
            break;
        case E_PotMode::Null:
            break;
    }
}

// Does nothing before init_pot. It can be called again for a next round, because neither layout
// uses up the candidate lists.
void ScaryPotLayout::cerate_pot() {
    if (!level_)
        return;
    if (level_->pot_mode == E_PotMode::Weight)
        create_all_pot_on_weigth_mode();
    else if (level_->pot_mode == E_PotMode::Fixd)
        create_all_pot_on_fixed_mode();
}

void ScaryPotLayout::init_plant_cell_row_on_zombie_row_type() {
    // Empties the lists but keeps their keys, so a repeated init does not list a cell twice.
    for (auto& [type, cells] : candidates_)
        cells.clear();
    const PlantCellGrid& grid = lawn_.all_plant_cells();
    // The first row's length stands for all rows; the loop below indexes each row by it.
    const int columns = grid.empty() ? 0 : int(grid.front().size());
    // A reference into the level record, so the limits corrected below are written back to it.
    std::array<int, 2>& range = level_->pot_col_range;
    if (range[1] > columns) {
        range[1] = columns;
        print_line(
            "warning:生成罐子的结束列数大于当前场景植物格子的列数，生成罐子的结束列数已修改为植物格子列数");
    }
    // The end is cut first because the start is clamped against it. The range excludes its end:
    // {2, 9} covers columns 2 to 8, a width of 7, or 35 positions on 5 rows. A start beyond the
    // end becomes the end and gives width 0.
    range[0] = std::clamp(range[0], 0, range[1]);
    const int width = range[1] - range[0];
    print_line("设置罐子的列数：" + std::to_string(width) + " 罐子生成位置数量为：" +
               std::to_string(width * int(grid.size())));
    if (width <= 0) {
        print_line("warning: 罐子列数为0，取消生成罐子");
        return;
    }
    if (level_->pot_mode == E_PotMode::Fixd) {
        print_line("罐子生成模式为 固定数量生成模式， 罐子生成总数为：" +
                   std::to_string(level_->pot_num_on_fixed_mode));
        if (level_->pot_num_on_fixed_mode > width * int(grid.size()))
            print_warning("vases: the level asks for " + std::to_string(level_->pot_num_on_fixed_mode) +
                          " counted vases on " + std::to_string(width * int(grid.size())) +
                          " cells; as many as fit are laid");
    }
    for (const std::vector<PlantCell*>& row : grid) {
        for (int column = range[0]; column < range[1]; ++column) {
            const ZombieRowType type = row_type_of(*row[size_t(column)]);
            // Anything that is not Pool is filed under Land, so each cell lands in exactly one
            // list.
            candidates_[type == ZombieRowType::Pool ? ZombieRowType::Pool : ZombieRowType::Land].push_back(
                row[size_t(column)]);
        }
    }
}

void ScaryPotLayout::init_pot_random_pool() {
    print_line("初始化罐子随机池");
    // Cleared first, so candidates from an earlier init do not stay in the draw.
    pot_plant_random_pool_.clear();
    for (auto& [type, picker] : pot_zombie_random_pool_)
        picker.clear();
    for (const auto& [kind, weight] : level_->candidate_plant_pot) {
        if (weight > 0)
            pot_plant_random_pool_.add_item(Variant(int64_t(kind)), weight);
    }
    for (const auto& [type, counts] : level_->candidate_zombie_pot_with_zombie_row_type) {
        auto picker = pot_zombie_random_pool_.find(type);
        // Only Land and Pool have a pool; candidates listed under another row type are passed
        // over.
        if (picker == pot_zombie_random_pool_.end())
            continue;
        for (const auto& [kind, weight] : counts) {
            if (weight > 0)
                picker->second.add_item(Variant(int64_t(kind)), weight);
        }
    }
}

void ScaryPotLayout::create_all_pot_on_weigth_mode() {
    for (ZombieRowType type : {ZombieRowType::Land, ZombieRowType::Pool}) {
        for (PlantCell* cell : candidates_[type])
            plant_cell_creat_pot(*cell, get_pot_para_on_weight_mode(*cell));
    }
}

ScaryPot::InitParas ScaryPotLayout::get_pot_para_on_weight_mode(PlantCell& cell) {
    ScaryPot::InitParas paras;
    // At least 1, so the draw from 1 to sum has a valid range.
    const int sum = std::max(level_->weight_pot_type_sum, 1);
    const int look = get_weighted_result(level_->weight_pot_type, sum, random_->randi_range(1, sum));
    paras[Attr::PotType] = int64_t(look);
    // The chance is that of fixed content: at 0.25, a draw of 0.25 or more leaves the content
    // open, and the look is then the only thing decided here.
    if (random_->randf() >= level_->weight_res_fiexd) {
        paras[Attr::IsFixedRes] = false;
        return paras;
    }
    RandomPicker& zombies = pot_zombie_random_pool_.at(
        row_type_of(cell) == ZombieRowType::Pool ? ZombieRowType::Pool : ZombieRowType::Land);
    // A plant or zombie look settles the content's kind, while the any-look flips a coin. The coin
    // is drawn only in that case, and the look stays Random even though the content is now fixed.
    const bool plant =
        look == int(E_PotType::Plant) || (look == int(E_PotType::Random) && random_->randf() <= 0.5);
    const Variant drawn = plant ? pot_plant_random_pool_.get_random_item() : zombies.get_random_item();
    if (drawn.is_null()) {
        // Nothing to fix it with: the vase draws its content when it breaks.
        paras[Attr::IsFixedRes] = false;
        return paras;
    }
    paras[Attr::IsFixedRes] = true;
    paras[plant ? Attr::PlantType : Attr::ZombieType] = drawn;
    return paras;
}

// Walks from the end, swapping each slot with a random one at or before it: for 3 cells, slot 2
// with one of 0-2, then slot 1 with one of 0-1. This relies on index(i) staying below i.
void ScaryPotLayout::shuffle(std::vector<PlantCell*>& cells) {
    for (size_t i = cells.size(); i > 1; --i)
        std::swap(cells[i - 1], cells[random_->index(i)]);
}

// Removes the chosen cell from the caller's list, so no cell is handed out twice; null means the
// list is used up.
PlantCell* ScaryPotLayout::take_random(std::vector<PlantCell*>& candidates) {
    if (candidates.empty())
        return nullptr;
    const size_t i = random_->index(candidates.size());
    PlantCell* cell = candidates[i];
    candidates.erase(candidates.begin() + long(i));
    return cell;
}

// Kinds are served in map order, so a shortage hits the later ones. With 4 cells and counts of 3
// and 2, the first kind gets three vases, the second gets one, and one warning is printed.
void ScaryPotLayout::create_multi_zombie_pot(const std::map<ZombieType, int>& counts,
                                             std::vector<PlantCell*>& candidates, E_PotType look) {
    for (const auto& [kind, count] : counts) {
        for (int n = 0; n < count; ++n) {
            PlantCell* cell = take_random(candidates);
            if (!cell) {
                const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
                print_line("warning: 僵尸类型" + std::string(row ? row->zombie_name : "") +
                           "没有对应的空闲植物格子");
                // Leaves the whole method, since an empty list has nothing for the remaining kinds
                // either.
                return;
            }
            plant_cell_creat_pot(*cell, {{Attr::PotType, int64_t(look)},
                                         {Attr::IsFixedRes, true},
                                         {Attr::ZombieType, int64_t(kind)}});
        }
    }
}

void ScaryPotLayout::create_multi_plant_pot(const std::map<PlantType, int>& counts,
                                            std::vector<PlantCell*>& candidates, E_PotType look) {
    for (const auto& [kind, count] : counts) {
        for (int n = 0; n < count; ++n) {
            PlantCell* cell = take_random(candidates);
            if (!cell)
                return;
            plant_cell_creat_pot(
                *cell,
                {{Attr::PotType, int64_t(look)}, {Attr::IsFixedRes, true}, {Attr::PlantType, int64_t(kind)}});
        }
    }
}

void ScaryPotLayout::create_random_res_pot(PlantCell& cell, E_PotType look) {
    plant_cell_creat_pot(cell, {{Attr::PotType, int64_t(look)},
                                {Attr::IsFixedRes, false},
                                {Attr::IsCanLookRandom, level_->is_can_look_random_res_pot}});
}

void ScaryPotLayout::create_all_pot_on_fixed_mode() {
    // A copy, because cells are taken out as vases are laid and candidates_ must stay complete for
    // the next round.
    std::map<ZombieRowType, std::vector<PlantCell*>> lists = candidates_;
    auto counts_of = [](const ResourceLevelData::ZombieCountsByRowType& by_type, ZombieRowType type) {
        auto it = by_type.find(type);
        return it == by_type.end() ? std::map<ZombieType, int>{} : it->second;
    };
    // Zombies bound to a lane kind go first, as they can use only their own list. Were the less
    // restricted vases laid earlier, they could take the cells these need.
    for (ZombieRowType type : {ZombieRowType::Land, ZombieRowType::Pool}) {
        shuffle(lists[type]);
        create_multi_zombie_pot(counts_of(level_->random_pot_zombie_with_zombie_row_type, type), lists[type],
                                E_PotType::Random);
        create_multi_zombie_pot(counts_of(level_->zombie_pot_with_zombie_row_type, type), lists[type],
                                E_PotType::Zombie);
    }
    // What both lists have left is merged: with 5 pool cells and 3 pool zombies, 2 pool cells move
    // on to the unrestricted zombies and the plants.
    std::vector<PlantCell*> rest = lists[ZombieRowType::Land];
    rest.insert(rest.end(), lists[ZombieRowType::Pool].begin(), lists[ZombieRowType::Pool].end());
    shuffle(rest);
    create_multi_zombie_pot(counts_of(level_->random_pot_zombie_with_zombie_row_type, ZombieRowType::Both),
                            rest, E_PotType::Random);
    create_multi_zombie_pot(counts_of(level_->zombie_pot_with_zombie_row_type, ZombieRowType::Both), rest,
                            E_PotType::Zombie);
    create_multi_plant_pot(level_->random_pot_plant, rest, E_PotType::Random);
    create_multi_plant_pot(level_->plant_pot, rest, E_PotType::Plant);
    const std::array<int, 3>& random_counts = level_->random_pot_num_on_fixed_mode;
    print_line("当前已经生成的罐子数量:" + std::to_string(curr_pot_num_));
    print_line("结果固定罐子生成完成后剩余植物格子数量：" + std::to_string(rest.size()));
    print_line("还需生成结果随机罐子数量(随机、植物、僵尸)：" +
               std::to_string(random_counts[0] + random_counts[1] + random_counts[2]));
    // The loop below takes cells from the back, so the order has to be random for the places to be
    // random.
    shuffle(rest);
    for (E_PotType look : {E_PotType::Random, E_PotType::Plant, E_PotType::Zombie}) {
        // The look's numeric value is the index into the counts, in the order any, plant, zombie.
        // Running out of cells ends the loop without an error.
        for (int n = 0; n < random_counts[size_t(look)] && !rest.empty(); ++n) {
            create_random_res_pot(*rest.back(), look);
            rest.pop_back();
        }
    }
    print_line("剩余罐子数量：" + std::to_string(rest.size()) + " 使用 随机类型 结果随机罐子填充");
    for (PlantCell* cell : rest)
        create_random_res_pot(*cell, E_PotType::Random);
    print_line("生成的所有罐子数量:" + std::to_string(curr_pot_num_));
}

void ScaryPotLayout::plant_cell_creat_pot(PlantCell& cell, const ScaryPot::InitParas& paras) {
    // A cell that still has a vase keeps it, and the count does not rise.
    if (cell.pot)
        return;
    auto pot = std::make_unique<ScaryPot>(*random_);
    // Set up before it joins the tree; on failure the vase is freed and neither the cell nor the
    // count has changed.
    if (!pot->init_pot(paras, &cell))
        return;
    // Relative to the cell: centred, and 14 above the bottom edge, so a cell of 80 by 100 puts it
    // at (40, 86).
    pot->set_position({cell.size().x / 2.0, cell.size().y - kPotFromCellBottom});
    pot->set_z_index(kPotDepth);
    // The cell owns the vase from here on; cell.pot is only a borrowed pointer to it.
    ScaryPot* laid = cell.add_child(std::move(pot));
    cell.pot = laid;
    cell.update_special_state_plant(true, PlantCell::E_SpecialStatePlant::IsPot);
    if (is_pot_mode_)
        laid->signal_open_pot.connect(this,
                                      [this](bool is_zombie, Vector2 at) { pot_open_update(is_zombie, at); });
    ++curr_pot_num_;
}

// Expects one call per opened vase. The count drops first, and only the call that brings it to
// exactly zero posts an event.
void ScaryPotLayout::pot_open_update(bool is_zombie, Vector2 position) {
    if (--curr_pot_num_ != 0)
        return;
    const MainGameManager* battle = lawn_.main_game();
    const ZombieManager* zombies = battle ? battle->zombie_manager() : nullptr;
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    // The last vase's own zombie is tested apart from the manager's count, so it holds back the
    // trophy whatever that count says. Without a zombie manager, that flag alone decides.
    if (is_zombie || (zombies && zombies->curr_zombie_num() != 0))
        bus->push_event(events::kEndWaveZombie);
    else
        bus->push_event(events::kCreateTrophy, position);
}

}  // namespace lk::game

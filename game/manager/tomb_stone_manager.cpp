/*
 * Chooses free cells for new tombstones and tracks the stones it placed in a table shaped like the
 * lawn's grid. A request arrives by event or direct call, waits a frame, picks positions and
 * raises the stones one at a time; loading a save raises them through the same step without the
 * wait. The table and tombstone_num_ change together, so the number equals the count of true
 * entries. init_tomb_stone_manager must run after the grid is built and before any stone is
 * placed.
 */
#include "game/manager/tomb_stone_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "game/resources/save_game/resource_save_game_plant_cell_manager.h"

namespace lk::game {

namespace {

std::string positions_text(const std::vector<std::array<int, 2>>& positions) {
    std::string text = "[";
    // The text is longer than one character only after the first pair, which decides the comma:
    // two positions give "[(0, 8), (2, 5)]" and none give "[]".
    for (const auto& [row, column] : positions)
        text += (text.size() > 1 ? ", (" : "(") + std::to_string(row) + ", " + std::to_string(column) + ")";
    return text + "]";
}

void shuffle(std::vector<std::array<int, 2>>& cells, RandomSource& random) {
    for (size_t i = cells.size(); i > 1; --i)
        std::swap(cells[i - 1], cells[random.index(i)]);
}

}  // namespace

TombStoneManager::TombStoneManager(PlantCellManager& plant_cell_manager)
    : Node("TombStoneManager"), plant_cell_manager_(plant_cell_manager) {}

void TombStoneManager::_ready() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kCreateTombstone, this, "create_tombstone",
                       [this](int count) { create_tombstone(count); });
}

// Each table row takes the length of its own grid row, so rows of unequal length are covered.
// Stones already standing are forgotten here, not removed.
void TombStoneManager::init_tomb_stone_manager(const ResourceLevelData*) {
    all_is_tombstone_.clear();
    for (const auto& row : plant_cell_manager_.all_plant_cells())
        all_is_tombstone_.emplace_back(row.size(), false);
    tombstone_num_ = 0;
}

// Returns free cells with from_column included and to_column excluded, clipped to each row's
// length. An empty range, such as from 9 to 9, yields nothing, which choose_positions relies on.
std::vector<std::array<int, 2>> TombStoneManager::_candidates_position(int from_column, int to_column) const {
    std::vector<std::array<int, 2>> cells;
    for (size_t r = 0; r < all_is_tombstone_.size(); ++r) {
        const int columns = int(all_is_tombstone_[r].size());
        for (int c = std::max(0, from_column); c < std::min(to_column, columns); ++c) {
            if (!all_is_tombstone_[r][size_t(c)])
                cells.push_back({int(r), c});
        }
    }
    return cells;
}

std::vector<std::array<int, 2>> TombStoneManager::choose_positions(int new_num, RandomSource& random) const {
    const auto [rows, columns] = plant_cell_manager_.row_col();
    if (new_num <= 0 || rows <= 0 || columns <= 0)
        return {};
    // On a 5 by 9 lawn with 10 stones, a request for 40 reaches 50 of 45 cells, so all 35 free
    // cells are returned, unshuffled because each one is used anyway.
    if (new_num + tombstone_num_ >= rows * columns)
        return _candidates_position(0, columns);
    // band is the first column of the preferred area: 3 on a nine-column lawn. Once 30 stones
    // stand on five rows it becomes 9, so the first candidate list is empty and the whole lawn is
    // drawn from as the rest.
    const int band = tombstone_num_ < kBandColumns * rows ? std::max(0, columns - kBandColumns) : columns;
    std::vector<std::array<int, 2>> band_cells = _candidates_position(band, columns);
    shuffle(band_cells, random);
    const std::string band_text = positions_text(band_cells);
    std::vector<std::array<int, 2>> chosen(
        band_cells.begin(), band_cells.begin() + std::min<long>(new_num, long(band_cells.size())));
    // With 28 stones all in the band of a 5 by 9 lawn and 5 requested, 2 come from the band and 3
    // from columns 0 to 2. Both lists are shuffled separately, so band cells stay ahead of the
    // others.
    if (int(chosen.size()) < new_num) {
        std::vector<std::array<int, 2>> rest = _candidates_position(0, band);
        shuffle(rest, random);
        const long more = std::min<long>(new_num - long(chosen.size()), long(rest.size()));
        chosen.insert(chosen.end(), rest.begin(), rest.begin() + more);
    }
    print_line("墓碑生成数量" + std::to_string(new_num) + " 待选位置" + band_text + " 墓碑生成位置：" +
               positions_text(chosen));
    return chosen;
}

void TombStoneManager::create_tombstone(int new_num) {
    if (new_num <= 0)
        return;
    run(place_next_frame(new_num));
}

Task TombStoneManager::place_next_frame(int new_num) {
    co_await frames(1);
    // Cells are chosen after the wait and filled without another one, so a second request from the
    // same frame already sees the stones of the first and cannot pick their cells.
    for (const auto& [row, column] : choose_positions(new_num, RandomSource::global()))
        _create_one_tombstone(row, column);
}

void TombStoneManager::_create_one_tombstone(int row, int column) {
    PlantCell* cell = plant_cell_manager_.cell_at(row, column);
    LK_FAIL_COND(cell == nullptr || size_t(row) >= all_is_tombstone_.size() ||
                     size_t(column) >= all_is_tombstone_[size_t(row)].size(),
                 "tombstone: the cell (" + std::to_string(row) + ", " + std::to_string(column) +
                     ") is not on this lawn");
    LK_FAIL_COND(all_is_tombstone_[size_t(row)][size_t(column)],
                 "第(" + std::to_string(row) + ", " + std::to_string(column) + ")墓碑有问题");
    // The table is marked only after the cell agrees to raise a stone, so a refusal leaves the
    // cell free for later requests.
    if (!cell->create_tombstone())
        return;
    // One-shot, because every new stone on this cell connects again; lasting connections would
    // pile up with each stone.
    cell->signal_cell_delete_tombstone.connect(
        this, [this](PlantCell* c, TombStone* stone) { _delete_tombstone(c, stone); }, ConnectFlags::OneShot);
    all_is_tombstone_[size_t(row)][size_t(column)] = true;
    ++tombstone_num_;
}

void TombStoneManager::_delete_tombstone(PlantCell* plant_cell, TombStone*) {
    const auto [row, column] = plant_cell->row_col;
    // An unmarked cell is ignored, which keeps the number from being lowered twice for one stone.
    // The casts also turn a negative index into a huge one that fails the range test.
    if (size_t(row) >= all_is_tombstone_.size() || size_t(column) >= all_is_tombstone_[size_t(row)].size() ||
        !all_is_tombstone_[size_t(row)][size_t(column)])
        return;
    all_is_tombstone_[size_t(row)][size_t(column)] = false;
    --tombstone_num_;
}

VariantMap TombStoneManager::get_save_game_data_tomb_stone_manager() const {
    VariantList rows;
    for (const std::vector<bool>& row : all_is_tombstone_) {
        VariantList columns;
        for (bool standing : row)
            columns.push_back(Variant(standing));
        rows.push_back(Variant(std::move(columns)));
    }
    VariantMap data;
    data[std::string(ResourceSaveGamePlantCellManager::kAllIsTombstone)] = Variant(std::move(rows));
    return data;
}

void TombStoneManager::load_game_data_tomb_stone_manager(const VariantMap& data) {
    auto found = data.find(std::string(ResourceSaveGamePlantCellManager::kAllIsTombstone));
    if (found == data.end() || !found->second.get_list())
        return;
    const VariantList& rows = *found->second.get_list();
    // Indices come straight from the saved lists, so an unreadable row is skipped without shifting
    // the later ones. Marks beyond the table are refused by _create_one_tombstone, and the number
    // is counted up again as the stones rise.
    for (size_t r = 0; r < rows.size(); ++r) {
        const VariantList* columns = rows[r].get_list();
        if (!columns)
            continue;
        for (size_t c = 0; c < columns->size(); ++c) {
            if ((*columns)[c].to_bool())
                _create_one_tombstone(int(r), int(c));
        }
    }
}

}  // namespace lk::game

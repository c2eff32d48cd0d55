#pragma once
// ScaryPotLayout: the lawn's share of a vase level. The vases fill the columns of the level's
// pot_col_range (cut to the lawn; a range of no width lays none) on every row, in one of two layouts:
// Weight gives every cell a vase whose look is drawn by weight_pot_type and whose content is fixed
// with the chance weight_res_fiexd (drawn from the level's candidates), else drawn when it breaks;
// Fixd lays the level's counted zombie and plant vases on random cells (zombies only in rows of their
// lane kind), then the counted vases of undrawn content, and fills every cell left with any-content
// vases. In a level with is_pot_mode the vases are counted; when the last opens, "create_trophy" goes
// out at it, or "end_wave_zombie" while a zombie is still on the lawn (the zombie manager then gives
// the trophy at the last zombie). Zombie vases beyond the free cells of their lane kind are dropped
// with a warning line; a Fixd level asking for more vases than cells lays as many as fit, reported.
#include <map>
#include <vector>

#include "engine/core/node.h"
#include "game/core/character_kinds.h"
#include "game/core/random_picker.h"
#include "game/core/random_source.h"
#include "game/main_game_item/scary_pot/scary_pot.h"

namespace lk::game {

class PlantCell;
class PlantCellManager;
class ResourceLevelData;

class ScaryPotLayout : public Node {
  public:
    using E_PotType = ScaryPot::E_PotType;

    explicit ScaryPotLayout(PlantCellManager& lawn, RandomSource& random = RandomSource::global());

    // Once per battle: the candidate cells and, for Weight, the pickers.
    void init_pot(ResourceLevelData& level);
    // Lays the vases of the level's layout (each battle and each next round).
    void cerate_pot();

    int curr_pot_num() const { return curr_pot_num_; }
    const std::map<ZombieRowType, std::vector<PlantCell*>>& plant_cell_row_on_zombie_row_type() const {
        return candidates_;
    }
    // The kind among 0 (any), 1 (plant), 2 (zombie) that r in 1 … sum gives.
    static int get_weighted_result(const std::array<int, 3>& weights, int sum, int64_t r);

    void pot_open_update(bool is_zombie, Vector2 position);

  private:
    void init_plant_cell_row_on_zombie_row_type();
    void init_pot_random_pool();
    void create_all_pot_on_weigth_mode();
    ScaryPot::InitParas get_pot_para_on_weight_mode(PlantCell& cell);
    void create_all_pot_on_fixed_mode();
    void create_multi_zombie_pot(const std::map<ZombieType, int>& counts, std::vector<PlantCell*>& candidates,
                                 E_PotType look);
    void create_multi_plant_pot(const std::map<PlantType, int>& counts, std::vector<PlantCell*>& candidates,
                                E_PotType look);
    void create_random_res_pot(PlantCell& cell, E_PotType look);
    void plant_cell_creat_pot(PlantCell& cell, const ScaryPot::InitParas& paras);
    PlantCell* take_random(std::vector<PlantCell*>& candidates);
    void shuffle(std::vector<PlantCell*>& cells);
    ZombieRowType row_type_of(const PlantCell& cell) const;

    PlantCellManager& lawn_;
    RandomSource* random_;
    ResourceLevelData* level_ = nullptr;
    bool is_pot_mode_ = false;
    int curr_pot_num_ = 0;
    std::map<ZombieRowType, std::vector<PlantCell*>> candidates_{{ZombieRowType::Land, {}},
                                                                 {ZombieRowType::Pool, {}}};
    RandomPicker pot_plant_random_pool_;
    std::map<ZombieRowType, RandomPicker> pot_zombie_random_pool_;
};

}  // namespace lk::game

#include "harness/scenario_bot.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_library.h"
#include "game/core/character_registry.h"
#include "game/main_game_item/plant_cell/lawn_plant.h"
#include "game/manager/plant_cell_manager.h"
#include "harness/battle_view.h"

namespace lk::harness {

namespace {

// The bank's slots: the level's number, 10 at most.
constexpr int kMostCards = 10;
constexpr int kProducerColumns = 2;

bool is_free(const game::PlantCell& cell) {
    return cell.get_curr_plant_num() == 0 && cell.can_common_plant();
}

}  // namespace

void ScenarioBot::choose_cards(const game::MainGameManager& battle) {
    chosen_ = true;
    const int slots = std::clamp(battle.game_para ? battle.game_para->max_choosed_card_num : kMostCards, 1, kMostCards);
    const game::ResourceLevelData* level = battle.game_para.get();
    const bool by_day = level && level->is_day;
    std::set<game::PlantType> hand;
    if (level) {
        for (game::PlantType kind : level->pre_choosed_card_list_plant) {
            if (kind != game::PlantType::Null)
                hand.insert(kind);
        }
    }
    int taken = 0;
    for (const game::PlantInfoRow* row : game::CharacterRegistry::plant_rows()) {
        if (taken == slots)
            break;
        const game::PlantType kind = row->kind;
        const game::PackedScene& scene = row->plant_scenes;
        if ((!hand.empty() && !hand.contains(kind)) || scene.is_empty() ||
            !SceneLibrary::singleton().has(std::string(scene.path())))
            continue;
        std::unique_ptr<Node> sample = scene.instantiate();
        const auto* plant = dynamic_cast<const game::LawnPlant*>(sample.get());
        if (!sample || (by_day && plant && plant->is_sleep_in_day()))
            continue;
        ++taken;
        if (sample->get_node("CreateSunComponent"))
            producers_.push_back(kind);
        else if (sample->get_node("AttackComponent"))
            attackers_.push_back(kind);
    }
}

void ScenarioBot::collect(const game::MainGameManager& battle) {
    if (const Node2D* suns = battle.suns()) {
        for (Node* child : suns->children()) {
            if (auto* sun = dynamic_cast<Node2D*>(child); sun && !child->is_queued_for_deletion())
                input_.click(input_.screen_point(sun->global_position()));
        }
    }
}

int ScenarioBot::threatened_lane(const game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    int lane = -1;
    double nearest = std::numeric_limits<double>::infinity();
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        const double x = zombie->global_position().x;
        if (!zombie->is_death && x < nearest && BattleView::cell_under(lawn, zombie->lane, x)) {
            nearest = x;
            lane = zombie->lane;
        }
    }
    return lane;
}

bool ScenarioBot::plant_one(const std::vector<game::PlantType>& kinds, const std::vector<game::PlantCell*>& cells,
                            ScenarioBank& bank) {
    for (game::PlantType kind : kinds) {
        if (bank.sun() < ScenarioBank::sun_cost(kind))
            continue;
        for (game::PlantCell* cell : cells) {
            if (!is_free(*cell) || !tried_.emplace(int(kind), cell->row_col[0], cell->row_col[1]).second)
                continue;
            input_.plant(bank.card(kind, true), *cell);
            return true;
        }
    }
    return false;
}

void ScenarioBot::play(game::MainGameManager& battle, ScenarioBank& bank) {
    if (!chosen_)
        choose_cards(battle);
    collect(battle);
    if (battle.main_game_progress() != game::MainGameManager::E_MainGameProgress::MAIN_GAME)
        return;
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    if (!lawn)
        return;
    const game::PlantCellGrid& grid = lawn->all_plant_cells();
    if (const int lane = threatened_lane(battle); lane >= 0 && plant_one(attackers_, grid[size_t(lane)], bank))
        return;
    std::vector<game::PlantCell*> by_house;
    for (int c = 0; c < kProducerColumns; ++c) {
        for (const auto& row : grid) {
            if (c < int(row.size()))
                by_house.push_back(row[size_t(c)]);
        }
    }
    plant_one(producers_, by_house, bank);
}

}  // namespace lk::harness

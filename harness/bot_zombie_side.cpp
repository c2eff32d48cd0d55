#include "harness/bot_zombie_side.h"

#include <algorithm>
#include <limits>

#include "game/core/character_registry.h"
#include "game/manager/card_manager.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/card_slot/card_slot_battle.h"
#include "harness/battle_view.h"
#include "harness/bot_cards.h"

namespace lk::harness {

namespace {

constexpr double kAttacker = 2.0;
constexpr double kOtherPlant = 1.0;
constexpr double kProducer = -1.0;
// A walking zombie pushes by its price, in units of this much sun.
constexpr double kSunPerPush = 50.0;

double plant_defence(const game::PlantCell& cell) {
    const auto* plant = dynamic_cast<const Node*>(cell.plant_in(game::PlacePlantInCell::Norm));
    if (!plant)
        return 0.0;
    return plant->get_node("CreateSunComponent") ? kProducer
           : plant->get_node("AttackComponent")  ? kAttacker
                                                 : kOtherPlant;
}

double push_of(const game::Zombie000Base& zombie) {
    const game::ZombieInfoRow* row = game::CharacterRegistry::find_zombie_row(zombie.zombie_type);
    return row ? row->sun_cost / kSunPerPush : 1.0;
}

}  // namespace

bool BotZombieSide::applies(const game::MainGameManager& battle) {
    return battle.game_para && battle.game_para->is_zombie_mode;
}

std::vector<BotZombieSide::Lane> BotZombieSide::lanes(const game::MainGameManager& battle) {
    std::vector<Lane> out;
    const game::GameItemManager* items = battle.game_item_manager();
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    if (!items || !lawn)
        return out;
    for (const WeakRef<game::BrainOnZombieMode>& brain : items->gim_brain().curr_brain()) {
        if (!brain.get() || brain->is_death() || brain->lane < 0 ||
            size_t(brain->lane) >= lawn->all_plant_cells().size())
            continue;
        Lane lane{brain->lane, 0.0, 0.0};
        for (const game::PlantCell* cell : lawn->all_plant_cells()[size_t(brain->lane)])
            lane.defence += plant_defence(*cell);
        out.push_back(lane);
    }
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        for (Lane& lane : out) {
            if (lane.lane == zombie->lane && !zombie->is_death)
                lane.push += push_of(*zombie);
        }
    }
    return out;
}

int BotZombieSide::lane_to_push(const std::vector<Lane>& lanes, double& defence) {
    int best = -1;
    defence = std::numeric_limits<double>::infinity();
    for (const Lane& lane : lanes) {
        const bool needs_more = lane.push == 0.0 || lane.push < lane.defence;
        if (needs_more && lane.defence < defence) {
            defence = lane.defence;
            best = lane.lane;
        }
    }
    return best;
}

game::Card* BotZombieSide::card_to_send(const std::vector<game::Card*>& hand, int sun, double defence,
                                        bool own_walking) {
    game::Card* cheapest = nullptr;
    game::Card* dearest_paid = nullptr;
    int dearest_cost = 0;
    for (game::Card* card : hand) {
        if (card->card_zombie_type() == game::ZombieType::Null)
            continue;
        dearest_cost = std::max(dearest_cost, card->sun_cost());
        if (!card->is_can_click || !card->is_visible_in_tree() || card->sun_cost() > sun)
            continue;
        if (!cheapest || card->sun_cost() < cheapest->sun_cost())
            cheapest = card;
        if (!dearest_paid || card->sun_cost() > dearest_paid->sun_cost())
            dearest_paid = card;
    }
    if (defence <= 0.0)
        return cheapest;
    if (dearest_paid && (sun >= dearest_cost || !own_walking))
        return dearest_paid;
    return nullptr;
}

void BotZombieSide::play(game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const game::CardManager* cards = battle.card_manager();
    const auto* bank = dynamic_cast<const game::CardSlotBattle*>(cards ? cards->card_slot_battle() : nullptr);
    double defence = 0.0;
    const int lane = lane_to_push(lanes(battle), defence);
    if (!lawn || !bank || lane < 0 || lawn->all_plant_cells()[size_t(lane)].empty())
        return;
    const bool own_walking = !BattleView::zombies(battle).empty();
    game::Card* card = card_to_send(BotCards::bank_cards(battle), bank->sun_value(), defence, own_walking);
    if (!card)
        return;
    // The nearest cell to the plants that takes zombies: the shorter the walk, the less fire on the way.
    const std::vector<game::PlantCell*>& row = lawn->all_plant_cells()[size_t(lane)];
    const auto first_open = std::find_if(row.begin(), row.end(),
                                         [](const game::PlantCell* cell) { return cell->can_common_zombie(); });
    input_.click(PlayerInput::middle_of(*card));
    input_.click(input_.screen_point(first_open != row.end() ? **first_open : *row.back()));
}

}  // namespace lk::harness

/*
 * Weighs every lane that still has a brain and sends a zombie where the plants fight least. play
 * chains the static helpers: lanes measures defence and push, lane_to_push chooses the lane,
 * card_to_send chooses a card or null to wait, and two clicks place it. Nothing but the input is
 * kept between looks, so the push of zombies already sent is read back from the battle each time.
 */
#include "harness/bot_zombie_side.h"

#include <algorithm>
#include <limits>

#include "game/character/plant/plant_wall_base.h"
#include "game/core/character_registry.h"
#include "game/manager/card_manager.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/card_slot/card_slot_battle.h"
#include "harness/battle_view.h"
#include "harness/bot_cards.h"

namespace lk::harness {

namespace {

// Weights per plant, in the same unit as push, where 1.0 stands for kSunPerPush of zombies. Two
// fighters, a wall and a producer make 2.5 + 2.5 + 1.5 - 1.0 = 5.5.
constexpr double kFighter = 2.5;
constexpr double kWall = 1.5;
constexpr double kProducer = -1.0;

// Only the plant in the Norm slot counts; an empty slot gives 0.0. The producer test comes first,
// so a plant with that component is not weighed as a fighter.
double plant_defence(const game::PlantCell& cell) {
    const auto* plant = dynamic_cast<const Node*>(cell.plant_in(game::PlacePlantInCell::Norm));
    if (!plant)
        return 0.0;
    if (plant->get_node("CreateSunComponent"))
        return kProducer;
    return dynamic_cast<const game::PlantWallBase*>(plant) ? kWall : kFighter;
}

// A price of 75 gives a push of 1.5. A type without a row in the registry counts as 1.0.
double push_of(const game::Zombie000Base& zombie) {
    const game::ZombieInfoRow* row = game::CharacterRegistry::find_zombie_row(zombie.zombie_type);
    return row ? row->sun_cost / BotZombieSide::kSunPerPush : 1.0;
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
        // Lanes outside the grid are dropped here, which lets play index the lawn with the chosen
        // lane.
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

const BotZombieSide::Lane* BotZombieSide::lane_to_push(const std::vector<Lane>& lanes) {
    const Lane* best = nullptr;
    for (const Lane& lane : lanes) {
        if (lane.need() > 0.0 && (!best || lane.defence < best->defence))
            best = &lane;
    }
    return best;
}

game::Card* BotZombieSide::card_to_send(const std::vector<game::Card*>& hand, int sun, const Lane& lane,
                                        bool own_walking) {
    game::Card* cheapest = nullptr;
    game::Card* dearest_paid = nullptr;
    for (game::Card* card : hand) {
        if (card->card_zombie_type() == game::ZombieType::Null || !card->is_can_click ||
            !card->is_visible_in_tree() || card->sun_cost() > sun)
            continue;
        if (!cheapest || card->sun_cost() < cheapest->sun_cost())
            cheapest = card;
        if (!dearest_paid || card->sun_cost() > dearest_paid->sun_cost())
            dearest_paid = card;
    }
    // Also true for a lane whose producers pull the sum below zero: one cheap zombie is enough
    // there.
    if (lane.defence <= 0.0)
        return cheapest;
    // Together, or when nothing else could ever pay for more.
    if (sun >= lane.need() * kSunPerPush || !own_walking)
        return dearest_paid;
    // Null although a card could be paid for: the bot saves. A lane of defence 2.5 with no push
    // needs 3.5, so 175 sun. At 200 sun a zombie of 100 goes; that leaves 100 sun and a need of
    // 1.5, or 75 sun, so the next look can send another.
    return nullptr;
}

void BotZombieSide::play(game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const game::CardManager* cards = battle.card_manager();
    const auto* bank = dynamic_cast<const game::CardSlotBattle*>(cards ? cards->card_slot_battle() : nullptr);
    const std::vector<Lane> open = lanes(battle);
    const Lane* lane = lane_to_push(open);
    // The test for an empty row is what makes row.back() valid below.
    if (!lawn || !bank || !lane || lawn->all_plant_cells()[size_t(lane->lane)].empty())
        return;
    // Counts the zombies of the whole battle, not just this lane's, so one walking elsewhere still
    // lets the bot save.
    const bool own_walking = !BattleView::zombies(battle).empty();
    game::Card* card = card_to_send(BotCards::bank_cards(battle), bank->sun_value(), *lane, own_walking);
    if (!card)
        return;
    // The nearest cell to the plants that takes zombies: the shorter the walk, the less fire on the way.
    const std::vector<game::PlantCell*>& row = lawn->all_plant_cells()[size_t(lane->lane)];
    const auto first_open = std::find_if(row.begin(), row.end(),
                                         [](const game::PlantCell* cell) { return cell->can_common_zombie(); });
    input_.click(PlayerInput::middle_of(*card));
    // When no cell of the lane takes zombies, the click goes to the row's last cell.
    input_.click(input_.screen_point(first_open != row.end() ? **first_open : *row.back()));
}

}  // namespace lk::harness

/*
 * Turns a running battle into one compact JSON object, built from small helpers that each give one
 * JSON value. BattleDump::line() fetches the lawn and the zombie manager, then fills the object
 * key by key; plants() and zombies() share add_state() and cell_of(), so both kinds of entry have
 * the same shape. The ordered_json type keeps keys in the order they are set, so moving an
 * assignment changes the output's bytes. Missing parts of a battle become empty lists, null or a
 * fixed default, which keeps each key present.
 */
#include "harness/battle_dump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/character/components/hp_component_zombie.h"
#include "game/main_game_item/sun.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "game/manager/zombie_manager.h"
#include "harness/battle_view.h"

namespace lk::harness {

namespace {

using nlohmann::ordered_json;
using game::Character000Base;
using game::PlantCell;

// The order here is the order in which plants sharing a cell are listed, so changing it changes
// the dump.
constexpr game::PlacePlantInCell kSlots[] = {game::PlacePlantInCell::Norm, game::PlacePlantInCell::Shell,
                                             game::PlacePlantInCell::Down, game::PlacePlantInCell::Float};

// Rounded to `per` parts of a unit; dividing (not multiplying by 1/per) prints the shortest decimals.
double rounded(double value, double per) {
    // With per = 100, 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
    return std::round(value * per) / per;
}

ordered_json point(Vector2 at) {
    return ordered_json::array({rounded(at.x, 100.0), rounded(at.y, 100.0)});
}

// The array's length tells the cases apart: empty without a component, three values for a zombie
// (body, first armour, second armour), one for others. The zombie cast has to come first, as its
// component is also a plain HpComponent and would otherwise lose the armour.
ordered_json hit_points(const Character000Base* character) {
    const game::HpComponent* hp = character ? character->hp_component() : nullptr;
    if (!hp)
        return ordered_json::array();
    if (const auto* zombie = dynamic_cast<const game::HpComponentZombie*>(hp))
        return ordered_json::array({zombie->curr_hp(), zombie->curr_hp_armor1(), zombie->curr_hp_armor2()});
    return ordered_json::array({hp->curr_hp()});
}

// A null character still gets all three keys: an empty hp list, status 0 and speed 1.0.
void add_state(ordered_json& entry, const Character000Base* character) {
    entry["hp"] = hit_points(character);
    entry["status"] = character ? character->curr_be_attack_status() : 0;
    entry["speed"] = rounded(character ? character->speed_factor_product() : 1.0, 10000.0);
}

// Row first, then column; a null cell is written as JSON null, as for a zombie standing off the
// lawn.
ordered_json cell_of(const PlantCell* cell) {
    return cell ? ordered_json::array({cell->row_col[0], cell->row_col[1]}) : ordered_json(nullptr);
}

// Lists by row, then column, then slot, so the order depends on where plants stand and not on when
// they were planted.
ordered_json plants(const game::PlantCellManager* lawn) {
    ordered_json list = ordered_json::array();
    if (!lawn)
        return list;
    for (const auto& row : lawn->all_plant_cells()) {
        for (const PlantCell* cell : row) {
            for (game::PlacePlantInCell slot : kSlots) {
                game::LawnPlant* plant = cell->plant_in(slot);
                if (!plant)
                    continue;
                // The plant's node is cast twice because the two facts are independent: the
                // character gives the state, the Node2D the position. If it is no Node2D, the
                // cell's own position stands in.
                const auto* character = dynamic_cast<const Character000Base*>(&plant->plant_node());
                const auto* drawn = dynamic_cast<const Node2D*>(&plant->plant_node());
                ordered_json entry;
                entry["kind"] = int(plant->plant_type());
                entry["lane"] = cell->row_col[0];
                entry["cell"] = cell_of(cell);
                entry["position"] = point(drawn ? drawn->global_position() : cell->global_position());
                add_state(entry, character);
                list.push_back(std::move(entry));
            }
        }
    }
    return list;
}

// Keeps the order BattleView gives. The cell is worked out from the lane and x alone, so the
// height at which a zombie is drawn has no part in it.
ordered_json zombies(const game::MainGameManager& battle, const game::PlantCellManager* lawn) {
    ordered_json list = ordered_json::array();
    for (const game::Zombie000Base* zombie : BattleView::zombies(battle)) {
        ordered_json entry;
        entry["kind"] = int(zombie->get_zombie_type());
        entry["lane"] = zombie->lane;
        entry["cell"] = cell_of(BattleView::cell_under(lawn, zombie->lane, zombie->global_position().x));
        entry["position"] = point(zombie->global_position());
        add_state(entry, zombie);
        list.push_back(std::move(entry));
    }
    return list;
}

// Serves both projectiles and pickups, in the container's child order. Only a sun carries a value;
// other items are known by their node name.
ordered_json items(const Node2D* container) {
    ordered_json list = ordered_json::array();
    if (!container)
        return list;
    for (const Node* child : container->children()) {
        const auto* item = dynamic_cast<const Node2D*>(child);
        // A node queued for deletion is still among the children until the tree frees it, so it is
        // skipped here; a child that is no Node2D has no position to print.
        if (!item || child->is_queued_for_deletion())
            continue;
        ordered_json entry;
        if (const auto* sun = dynamic_cast<const game::Sun*>(child)) {
            entry["kind"] = "sun";
            entry["value"] = sun->sun_value;
        } else {
            entry["kind"] = child->name();
        }
        entry["position"] = point(item->global_position());
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

std::string BattleDump::line(const game::MainGameManager& battle, int64_t step, int sun) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const auto* manager = dynamic_cast<const game::ZombieManager*>(battle.sub_manager("ZombieManager"));
    ordered_json dump;
    dump["step"] = step;
    dump["progress"] = int(battle.main_game_progress());
    // Without a zombie manager the wave is -1, which keeps that case apart from a wave number of
    // 0.
    dump["wave"] = manager ? manager->zombie_wave_manager().curr_wave() : -1;
    dump["sun"] = sun;
    dump["plants"] = plants(lawn);
    dump["zombies"] = zombies(battle, lawn);
    dump["projectiles"] = items(battle.bullets());
    dump["pickups"] = items(battle.suns());
    // Called without an indent, dump() puts everything on one line and adds no newline at the end.
    return dump.dump();
}

}  // namespace lk::harness

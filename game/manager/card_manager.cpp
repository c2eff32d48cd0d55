#include "game/manager/card_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_item.h"
#include "engine/scene/scene_library.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

Node* CardManager::make_bank(std::string_view scene, Node& parent, std::string_view init,
                             const VariantList& args) {
    if (!SceneLibrary::singleton().has(scene)) {
        print_error("card manager: no seed bank scene \"" + std::string(scene) +
                    "\"; the battle has no such bank");
        return nullptr;
    }
    Node* bank = parent.add_child(SceneLibrary::singleton().instance(scene));
    if (bank)
        bank->call(init, args);
    return bank;
}

Node* CardManager::field(Node* bank, std::string_view name) {
    return bank ? dynamic_cast<Node*>(bank->get_property(name).to_object()) : nullptr;
}

void CardManager::init_manager() {
    ResourceLevelData* level = game_para();
    MainGameManager* root = main_game();
    if (!level || !root)
        return;
    card_mode_ = level->card_mode;
    is_shovel_ = level->is_shovel;
    const Variant record(static_cast<const Object*>(level));
    if (level->is_seed_rain)
        card_slot_seed_rain_ = make_bank(kCardSlotSeedRain, *root->canvas_layer_card_slot_front(),
                                         "init_card_slot_seed_rain", {record});
    Node& banks = *root->card_slot_root();
    switch (card_mode_) {
        case E_CardMode::Norm:
        case E_CardMode::MultiPlayer:
            card_slot_norm_ = make_bank(kCardSlotNorm, banks, "init_card_slot_norm", {record});
            card_slot_battle_ = field(card_slot_norm(), "card_slot_battle");
            if (card_mode_ == E_CardMode::MultiPlayer) {
                // The two-player settings' bank offsets are 0 until that mode supplies them.
                zombie_card_slot_norm_ =
                    make_bank(kZombieCardSlotNorm, banks, "init_card_slot_norm",
                              {record, Variant(level->start_sun), Variant(0), Variant(0)});
                zombie_card_slot_battle_ = field(zombie_card_slot_norm(), "zombie_card_slot_battle");
            }
            break;
        case E_CardMode::ConveyorBelt:
            card_slot_conveyor_belt_ =
                make_bank(kCardSlotConveyorBelt, banks, "init_card_slot_conveyor_belt", {record});
            break;
        case E_CardMode::Coin:
            card_slot_coin_ = make_bank(kCardSlotCoin, banks, "init_card_slot_coin", {record});
            card_slot_battle_coin_ = field(card_slot_coin(), "card_slot_battle_coin");
            break;
        case E_CardMode::Null:
            break;
    }
}

void CardManager::card_slot_appear_choose() {
    is_norm_appeared_ = true;
    for (Node* bank : {card_slot_norm(), zombie_card_slot_norm()}) {
        if (!bank)
            continue;
        bank->call("move_card_slot_battle", {Variant(true)});
        bank->call("move_card_slot_candidate", {Variant(true)});
    }
}

void CardManager::card_slot_disappear_choose() {
    for (Node* bank : {card_slot_norm(), zombie_card_slot_norm()}) {
        if (bank)
            bank->call("move_card_slot_candidate", {Variant(false)});
    }
}

void CardManager::move_into_battle(Node* battle_bank) const {
    MainGameManager* root = main_game();
    if (battle_bank && root)
        battle_bank->reparent(root->card_slot_container());
}

void CardManager::show_shovel(bool visible) const {
    MainGameManager* root = main_game();
    if (!root)
        return;
    if (auto* shovel = dynamic_cast<CanvasItem*>(root->card_slot_root()->get_node("UIShovel")))
        shovel->set_visible(visible);
}

void CardManager::card_slot_update_main_game() {
    if (Node* rain = card_slot_seed_rain())
        rain->call("start_seed_rain");
    switch (card_mode_) {
        case E_CardMode::Norm:
        case E_CardMode::Coin:
        case E_CardMode::MultiPlayer: {
            Node* bank = card_mode_ == E_CardMode::Coin ? card_slot_coin() : card_slot_norm();
            Node* battle = card_mode_ == E_CardMode::Coin ? card_slot_battle_coin() : card_slot_battle();
            if (!is_norm_appeared_) {
                for (Node* moving : {bank, zombie_card_slot_norm()}) {
                    if (moving)
                        moving->call("move_card_slot_battle", {Variant(true)});
                }
            }
            move_into_battle(battle);
            if (battle)
                battle->call("main_game_refresh_card");
            if (Node* zombie_battle = zombie_card_slot_battle()) {
                if (EventBus* bus = EventBus::singleton())
                    bus->push_event(events::kUpdateMarker2dSunTarget,
                                    VariantList{Variant(
                                        static_cast<const Object*>(field(battle, "marker_2d_sun_target")))});
                zombie_battle->call("main_game_refresh_card");
            }
            break;
        }
        case E_CardMode::ConveyorBelt:
            if (Node* belt = card_slot_conveyor_belt()) {
                belt->call("move_card_slot_conveyor_belt", {Variant(true)});
                move_into_battle(belt);
                belt->call("start_conveyor_belt");
            }
            break;
        case E_CardMode::Null:
            break;
    }
    if (is_shovel_)
        show_shovel(true);
}

void CardManager::start_next_game_card_manager_update() {
    show_shovel(false);
    if (Node* rain = card_slot_seed_rain())
        rain->call("pause_seed_rain");
    if (card_mode_ != E_CardMode::Norm && card_mode_ != E_CardMode::MultiPlayer)
        return;
    const std::pair<Node*, Node*> pairs[] = {{card_slot_norm(), card_slot_battle()},
                                             {zombie_card_slot_norm(), zombie_card_slot_battle()}};
    for (const auto& [bank, battle] : pairs) {
        if (!bank || !battle)
            continue;
        battle->reparent(bank);
        battle->call("start_next_game_card_slot_battle_update");
    }
}

VariantMap CardManager::get_save_game_data_card_manager() const {
    VariantMap data;
    if (card_mode_ == E_CardMode::Norm && card_slot_battle())
        data[std::string(ResourceSaveGameMainGame::kCurrSunValue)] =
            card_slot_battle()->get_property("sun_value");
    return data;
}

void CardManager::load_game_data_card_manager(const VariantMap& data) {
    if (card_mode_ != E_CardMode::Norm || !card_slot_battle())
        return;
    auto sun = data.find(std::string(ResourceSaveGameMainGame::kCurrSunValue));
    if (sun == data.end()) {
        print_error("round save: the card data has no \"curr_sun_value\"; the bank keeps its sun");
        return;
    }
    card_slot_battle()->set_property("sun_value", sun->second);
}

}  // namespace lk::game

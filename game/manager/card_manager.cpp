#include "game/manager/card_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_item.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween.h"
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

bool CardManager::card_slot_appear_choose() {
    if (!card_slot_norm())
        return false;
    is_norm_appeared_ = true;
    for (Node* bank : {card_slot_norm(), zombie_card_slot_norm()}) {
        if (!bank)
            continue;
        bank->call("move_card_slot_battle", {Variant(true)});
        bank->call("move_card_slot_candidate", {Variant(true)});
    }
    return true;
}

Task CardManager::move_and_wait(Node* bank, std::string_view move, bool in) {
    if (!bank)
        co_return;
    Ref<Tween> tween(dynamic_cast<Tween*>(bank->call(move, {Variant(in)}).to_object()));
    if (tween && tween->is_valid())
        co_await tween->finished;
}

Task CardManager::card_slot_disappear_choose() {
    for (Node* bank : {card_slot_norm(), zombie_card_slot_norm()})
        co_await move_and_wait(bank, "move_card_slot_candidate", false);
}

void CardManager::no_cool_down(Node& battle_bank) {
    for (Node* child : battle_bank.children()) {
        if (dynamic_cast<HeldCard*>(child) && child->has_method("card_change_cool_time"))
            child->call("card_change_cool_time", {Variant(0.0)});
        no_cool_down(*child);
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

Task CardManager::card_slot_update_main_game() {
    if (Node* rain = card_slot_seed_rain())
        rain->call("start_seed_rain");
    switch (card_mode_) {
        case E_CardMode::Norm:
        case E_CardMode::Coin:
        case E_CardMode::MultiPlayer: {
            Node* bank = card_mode_ == E_CardMode::Coin ? card_slot_coin() : card_slot_norm();
            Node* battle = card_mode_ == E_CardMode::Coin ? card_slot_battle_coin() : card_slot_battle();
            if (!is_norm_appeared_) {
                co_await move_and_wait(bank, "move_card_slot_battle", true);
                co_await move_and_wait(zombie_card_slot_norm(), "move_card_slot_battle", true);
            }
            // The banks may have gone with the battle while they moved.
            battle = card_mode_ == E_CardMode::Coin ? card_slot_battle_coin() : card_slot_battle();
            move_into_battle(battle);
            if (battle)
                battle->call("main_game_refresh_card");
            Node* zombie_battle = zombie_card_slot_battle();
            if (zombie_battle) {
                if (EventBus* bus = EventBus::singleton())
                    bus->push_event(events::kUpdateMarker2dSunTarget, field(battle, "marker_2d_sun_target"));
                zombie_battle->call("main_game_refresh_card");
            }
            const MainGameManager* root = main_game();
            if (root && root->is_test()) {
                for (Node* cooled : {battle, zombie_battle}) {
                    if (cooled)
                        no_cool_down(*cooled);
                }
            }
            break;
        }
        case E_CardMode::ConveyorBelt:
            if (Node* belt = card_slot_conveyor_belt()) {
                co_await move_and_wait(belt, "move_card_slot_conveyor_belt", true);
                belt = card_slot_conveyor_belt();
                if (!belt)
                    break;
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

void CardManager::_ready() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    bus->subscribe(events::kHmCharacterHandCard, this, "on_hand_card",
                   [this](Node* card) { on_hand_card(card); });
    bus->subscribe(events::kHmCharacterClearCard, this, "on_clear_card",
                   [this](Node* card) { on_clear_card(card); });
}

HeldCard* CardManager::create_temp_card(const TempCardParas& paras) {
    auto kind_of = [&paras](E_TempCardParaAttr key) {
        auto it = paras.find(key);
        return it == paras.end() ? int64_t(0) : it->second.to_int();
    };
    const int64_t plant = kind_of(E_TempCardParaAttr::PlantType);
    const int64_t zombie = kind_of(E_TempCardParaAttr::ZombieType);
    if (plant == 0 && zombie == 0) {
        print_error("没有卡片类型");
        return nullptr;
    }
    const std::string scene = plant != 0 ? std::string(kPlantCardScene) + std::to_string(plant)
                                         : std::string(kZombieCardScene) + std::to_string(zombie);
    MainGameManager* root = main_game();
    if (!root || !SceneLibrary::singleton().has(scene)) {
        print_error("card manager: no card scene \"" + scene + "\" for a temporary card");
        return nullptr;
    }
    Node* node = root->canvas_layer_card_slot_front()->add_child(SceneLibrary::singleton().instance(scene));
    auto* card = dynamic_cast<HeldCard*>(node);
    if (!card) {
        print_error("card manager: the scene \"" + scene + "\" is no card");
        if (node)
            node->queue_free();
        return nullptr;
    }
    auto pos = paras.find(E_TempCardParaAttr::GlobalPos);
    const Vector2* at = pos == paras.end() ? nullptr : pos->second.get_vector2();
    if (auto* drawn = dynamic_cast<Node2D*>(node))
        drawn->set_global_position(at ? *at : kTempCardDefaultPos);
    curr_temp_cards_.emplace_back(node);
    card->signal_card_use_end().connect(this, [this, node] { card_use_end(node); });
    auto exist = paras.find(E_TempCardParaAttr::ExistTime);
    if (exist != paras.end())
        node->run(expire(WeakRef<Node>(node), exist->second.to_real()));
    return card;
}

Task CardManager::expire(WeakRef<Node> card, double exist_time) {
    co_await wait(exist_time);
    if (card->has_method("card_blink_start"))
        card->call("card_blink_start");
    co_await wait(kTempCardBlinkSeconds);
    // A card in the hand goes only once the hand has let go of it.
    while (card.is_alive() && curr_temp_card_in_hm_ == card)
        co_await signal_hm_character_clear_card;
    if (card.is_alive())
        card_use_end(card.get());
}

void CardManager::card_use_end(Node* card) {
    if (!card || card->is_queued_for_deletion())
        return;
    std::erase_if(curr_temp_cards_,
                  [card](const WeakRef<Node>& entry) { return entry.get() == card || !entry; });
    card->queue_free();
}

void CardManager::on_hand_card(Node* card) {
    curr_temp_card_in_hm_ = card;
    for (const WeakRef<Node>& temp : curr_temp_cards_) {
        if (temp && temp->has_method("mouse_filter_stop"))
            temp->call("mouse_filter_stop");
    }
}

void CardManager::on_clear_card(Node* card) {
    // The hand is empty now: no card waits for it any longer.
    if (curr_temp_card_in_hm_.get() == card)
        curr_temp_card_in_hm_.reset();
    signal_hm_character_clear_card.emit(card);
    for (const WeakRef<Node>& temp : curr_temp_cards_) {
        if (temp && temp->has_method("mouse_filter_start"))
            temp->call("mouse_filter_start");
    }
}

}  // namespace lk::game

/*
 * Makes the seed banks a level's card mode asks for and leads them through the battle.
 * init_manager builds them, card_slot_appear_choose brings the choosers in, with a ban phase first
 * when the match record asks for one, and card_slot_update_main_game hands the battle banks to the
 * main game; start_next_game_card_manager_update takes them back between rounds. Apart from that,
 * it makes temporary cards, which leave after use or when their time runs out, and tracks the card
 * in the hand through bus events so that a held card is not removed.
 */
#include "game/manager/card_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_item.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

namespace {

MultiplayerGameData* multiplayer_game_data() {
    const Global* global = Global::singleton();
    return global ? global->multiplayer_game_data_as<MultiplayerGameData>() : nullptr;
}

}  // namespace

// Null means no usable bank, either because the scene is unknown or because its root is not a
// SeedBank; such a node is queued for deletion. Callers skip the setup on null, so the battle runs
// without that bank.
SeedBank* CardManager::make_bank(std::string_view scene, Node& parent) {
    if (!SceneLibrary::singleton().has(scene)) {
        print_error("card manager: no seed bank scene \"" + std::string(scene) +
                    "\"; the battle has no such bank");
        return nullptr;
    }
    Node* node = parent.add_child(SceneLibrary::singleton().instance(scene));
    SeedBank* made = bank(node);
    if (node && !made) {
        print_error("card manager: the scene \"" + std::string(scene) + "\" is no seed bank");
        node->queue_free();
    }
    return made;
}

Node* CardManager::battle_of(SeedBank* bank) {
    BattleSeedBank* battle = bank ? bank->battle_bank() : nullptr;
    return battle ? &battle->battle_bank_node() : nullptr;
}

void CardManager::init_manager() {
    ResourceLevelData* level = game_para();
    MainGameManager* root = main_game();
    if (!level || !root)
        return;
    // The mode and the shovel flag are kept because the later stages branch on them without
    // reading the level again.
    card_mode_ = level->card_mode;
    is_shovel_ = level->is_shovel;
    // Each bank is set up as it is made, before the next one is.
    auto made = [](SeedBank* bank) { return bank ? &bank->bank_node() : nullptr; };
    if (level->is_seed_rain) {
        // The seed rain is independent of the card mode and can accompany any of them. It goes
        // into the front layer, not under the root shared by the other banks.
        if (SeedBank* rain = make_bank(kCardSlotSeedRain, *root->canvas_layer_card_slot_front())) {
            card_slot_seed_rain_ = made(rain);
            rain->init_card_slot_seed_rain(*level);
        }
    }
    Node& banks = *root->card_slot_root();
    switch (card_mode_) {
        case E_CardMode::Norm:
        case E_CardMode::MultiPlayer:
            if (SeedBank* norm = make_bank(kCardSlotNorm, banks)) {
                card_slot_norm_ = made(norm);
                norm->init_card_slot_norm(*level);
                card_slot_battle_ = battle_of(norm);
            }
            // The zombie bank exists only in a two-player level, and elsewhere its accessors give
            // null. Later code relies on this and passes both banks through the same null-tolerant
            // steps instead of asking for the mode.
            if (card_mode_ == E_CardMode::MultiPlayer) {
                if (SeedBank* zombies = make_bank(kZombieCardSlotNorm, banks)) {
                    zombie_card_slot_norm_ = made(zombies);
                    // Without a match record (a two-player level opened on its own) the banks stand
                    // where a fresh record puts them, beside each other rather than one over the other.
                    const MultiplayerGameData fresh;
                    // The fallback record lives to the end of this block, which keeps the pointer
                    // to it valid through the init call below.
                    const MultiplayerGameData* match = multiplayer_game_data();
                    if (!match)
                        match = &fresh;
                    zombies->init_zombie_card_slot_norm(*level, level->start_sun,
                                                        match->zombie_battle_slot_offset_x,
                                                        match->zombie_candidate_slot_offset_x);
                    zombie_card_slot_battle_ = battle_of(zombies);
                }
            }
            break;
        case E_CardMode::ConveyorBelt:
            if (SeedBank* belt = make_bank(kCardSlotConveyorBelt, banks)) {
                card_slot_conveyor_belt_ = made(belt);
                belt->init_card_slot_conveyor_belt(*level);
            }
            break;
        case E_CardMode::Coin:
            if (SeedBank* coin = make_bank(kCardSlotCoin, banks)) {
                card_slot_coin_ = made(coin);
                coin->init_card_slot_coin(*level);
                card_slot_battle_coin_ = battle_of(coin);
            }
            break;
        case E_CardMode::Null:
            break;
    }
}

// False tells the caller that there is nothing to choose from, as in the coin, conveyor belt and
// null modes, where no normal bank is made.
bool CardManager::card_slot_appear_choose() {
    if (!card_slot_norm())
        return false;
    // Remembered so that card_slot_update_main_game does not move the battle banks in a second
    // time.
    is_norm_appeared_ = true;
    for (Node* node : {card_slot_norm(), zombie_card_slot_norm()}) {
        if (SeedBank* chooser = bank(node))
            chooser->move_card_slot_battle(true);
    }
    const MultiplayerGameData* match = zombie_card_slot_norm() ? multiplayer_game_data() : nullptr;
    MainGameManager* root = main_game();
    // The round counter lives in the match record, not here, so a record whose bans are already
    // used up goes straight to choosing.
    if (match && match->allow_ban && match->ban_round < kBanRounds && root) {
        root->set_main_game_progress(MainGameManager::E_MainGameProgress::BAN_PHASE);
        // The side that bans needs to see the other side's cards: in even rounds the plant side
        // bans, so the zombie chooser is shown.
        show_chooser(match->ban_round % 2 == 0);
        return true;
    }
    show_chooser(false);
    return true;
}

// One chooser comes in as the other goes out; with only the plant bank present, true just sends it
// away.
void CardManager::show_chooser(bool zombies) const {
    if (SeedBank* plants = bank(card_slot_norm()))
        plants->move_card_slot_candidate(!zombies);
    if (SeedBank* other = bank(zombie_card_slot_norm()))
        other->move_card_slot_candidate(zombies);
}

// Works once per manager: the first call locks the plant side's choice and shows the zombie
// chooser, and any further call returns false. The caller can thus tell a change of player from
// the end of choosing.
bool CardManager::card_slot_hand_over_choose() {
    if (card_mode_ != E_CardMode::MultiPlayer || is_choice_handed_over_ || !zombie_card_slot_norm())
        return false;
    is_choice_handed_over_ = true;
    if (SeedBank* plants = bank(card_slot_norm()))
        plants->card_disconnect_click_in_choose();
    show_chooser(true);
    return true;
}

// Clicks count only during the ban phase and only on a card of the opposing side. In round 0 a
// zombie card is recorded in ban_by_plant, while a plant card is ignored and the round does not
// advance; in round 1 it is the other way round.
void CardManager::card_slot_ban_card(Node* node) {
    MultiplayerGameData* match = multiplayer_game_data();
    MainGameManager* root = main_game();
    auto* card = dynamic_cast<HeldCard*>(node);
    if (!match || !root || !card ||
        root->main_game_progress() != MainGameManager::E_MainGameProgress::BAN_PHASE)
        return;
    // Each side bans the other's cards, in its own rounds.
    const bool plants_ban = match->ban_round % 2 == 0;
    if (plants_ban && card->card_zombie_type() != ZombieType::Null)
        match->ban_by_plant.push_back(card->card_zombie_type());
    else if (!plants_ban && card->card_plant_type() != PlantType::Null)
        match->ban_by_zombie.push_back(card->card_plant_type());
    else
        return;
    if (auto* shown = dynamic_cast<CanvasItem*>(node))
        shown->set_visible(false);
    // The counter is raised before the comparison, so the ban that brings it to kBanRounds ends
    // the phase and opens choosing with the plant cards.
    if (++match->ban_round < kBanRounds) {
        show_chooser(match->ban_round % 2 == 0);
        return;
    }
    root->set_main_game_progress(MainGameManager::E_MainGameProgress::CHOOSE_CARD);
    show_chooser(false);
}

// Runs one of the SeedBank moves, given as a member pointer, and finishes when its tween does. A
// null node, a node that is no bank, or a move without a valid tween finishes at once, so callers
// can await it for banks the mode does not have.
Task CardManager::move_and_wait(Node* node, BankMove move, bool in) {
    SeedBank* moving = bank(node);
    if (!moving)
        co_return;
    Ref<Tween> tween = (moving->*move)(in);
    if (tween && tween->is_valid())
        co_await tween->finished;
}

// The choosers leave one after the other; the zombie one starts once the plant one has finished.
Task CardManager::card_slot_disappear_choose() {
    for (Node* chooser : {card_slot_norm(), zombie_card_slot_norm()})
        co_await move_and_wait(chooser, &SeedBank::move_card_slot_candidate, false);
}

// Walks the whole subtree, since cards may sit at any depth below the bank.
void CardManager::no_cool_down(Node& battle_bank) {
    for (Node* child : battle_bank.children()) {
        if (auto* card = dynamic_cast<HeldCard*>(child))
            card->card_change_cool_time(0.0);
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
    // The rain starts before any waiting, so it does not depend on how long the banks take to move
    // in.
    if (SeedBank* rain = bank(card_slot_seed_rain()))
        rain->start_seed_rain();
    switch (card_mode_) {
        case E_CardMode::Norm:
        case E_CardMode::Coin:
        case E_CardMode::MultiPlayer: {
            // After a choosing phase the banks are already in place. The coin bank takes no part
            // in choosing and so comes in here.
            if (!is_norm_appeared_) {
                co_await move_and_wait(card_mode_ == E_CardMode::Coin ? card_slot_coin() : card_slot_norm(),
                                       &SeedBank::move_card_slot_battle, true);
                co_await move_and_wait(zombie_card_slot_norm(), &SeedBank::move_card_slot_battle, true);
            }
            // Taken after the moves: the banks may have gone with the battle meanwhile.
            Node* battle = card_mode_ == E_CardMode::Coin ? card_slot_battle_coin() : card_slot_battle();
            move_into_battle(battle);
            if (BattleSeedBank* plants = battle_bank(battle))
                plants->main_game_refresh_card();
            Node* zombie_battle = zombie_card_slot_battle();
            if (BattleSeedBank* zombies = battle_bank(zombie_battle)) {
                BattleSeedBank* plants = battle_bank(battle);
                // With a zombie bank present, the plant bank's marker is announced as the sun's
                // target before the zombie cards are refreshed; null is sent when there is no
                // plant battle bank.
                if (EventBus* bus = EventBus::singleton())
                    bus->push_event(events::kUpdateMarker2dSunTarget,
                                    plants ? plants->marker_2d_sun_target() : nullptr);
                zombies->main_game_refresh_card();
            }
            const MainGameManager* root = main_game();
            // A test battle sets the cooling time of every card on both sides to zero.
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
                co_await move_and_wait(belt, &SeedBank::move_card_slot_conveyor_belt, true);
                // Read again after the wait, because the belt may have been freed while it moved.
                // If it is gone, the break leaves the switch and the shovel is still shown.
                belt = card_slot_conveyor_belt();
                if (!belt)
                    break;
                move_into_battle(belt);
                if (SeedBank* moving = bank(belt))
                    moving->start_conveyor_belt();
            }
            break;
        case E_CardMode::Null:
            break;
    }
    // Reached after every mode's waits, so the shovel appears only when the banks are in.
    if (is_shovel_)
        show_shovel(true);
}

void CardManager::start_next_game_card_manager_update() {
    show_shovel(false);
    if (SeedBank* rain = bank(card_slot_seed_rain()))
        rain->pause_seed_rain();
    // Only the chooser banks give their battle bank back between rounds; coin and conveyor belt
    // banks stay where the battle put them.
    if (card_mode_ != E_CardMode::Norm && card_mode_ != E_CardMode::MultiPlayer)
        return;
    const std::pair<Node*, Node*> pairs[] = {{card_slot_norm(), card_slot_battle()},
                                             {zombie_card_slot_norm(), zombie_card_slot_battle()}};
    for (const auto& [bank, battle] : pairs) {
        if (!bank || !battle)
            continue;
        // Undoes move_into_battle, so the battle bank is again part of its chooser bank before its
        // cards are updated. Inside this loop the name bank means the node and hides the cast
        // function used elsewhere.
        battle->reparent(bank);
        if (BattleSeedBank* cards = battle_bank(battle))
            cards->start_next_game_card_slot_battle_update();
    }
}

// Only the normal mode has something to save; in the others the map comes back empty.
VariantMap CardManager::get_save_game_data_card_manager() const {
    VariantMap data;
    if (BattleSeedBank* battle = card_mode_ == E_CardMode::Norm ? battle_bank(card_slot_battle()) : nullptr)
        data[std::string(ResourceSaveGameMainGame::kCurrSunValue)] = battle->sun_value();
    return data;
}

void CardManager::load_game_data_card_manager(const VariantMap& data) {
    BattleSeedBank* battle = card_mode_ == E_CardMode::Norm ? battle_bank(card_slot_battle()) : nullptr;
    if (!battle)
        return;
    auto sun = data.find(std::string(ResourceSaveGameMainGame::kCurrSunValue));
    // A save without the entry leaves the bank's present sun untouched instead of setting it to
    // zero.
    if (sun == data.end()) {
        print_error("round save: the card data has no \"curr_sun_value\"; the bank keeps its sun");
        return;
    }
    battle->set_sun_value(sun->second.to_int());
}

void CardManager::_ready() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    bus->subscribe(events::kHmCharacterHandCard, this, "on_hand_card",
                   [this](Node* card) { on_hand_card(card); });
    bus->subscribe(events::kHmCharacterClearCard, this, "on_clear_card",
                   [this](Node* card) { on_clear_card(card); });
    bus->subscribe(events::kMultiplayerBanCard, this, "card_slot_ban_card",
                   [this](Node* card) { card_slot_ban_card(card); });
}

// Shorthand for a plant card with a position and a limited life; null if the card could not be
// made or its node is no Control.
Control* CardManager::create_temp_plant_card(PlantType kind, Vector2 global_pos, double exist_time) {
    HeldCard* card = create_temp_card({{E_TempCardParaAttr::PlantType, int64_t(kind)},
                                       {E_TempCardParaAttr::GlobalPos, global_pos},
                                       {E_TempCardParaAttr::ExistTime, exist_time}});
    return card ? dynamic_cast<Control*>(&card->card_node()) : nullptr;
}

HeldCard* CardManager::create_temp_card(const TempCardParas& paras) {
    // An absent entry reads as 0, which here means "no kind given". At least one kind is required,
    // and if both are given the plant wins.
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
    // The scene name is the prefix with the kind's number appended, so kind 3 looks for the prefix
    // followed by "3".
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
    // Without a position entry, or when its value yields no vector, the card is put at the default
    // place.
    const Vector2* at = pos == paras.end() ? nullptr : pos->second.get_vector2();
    if (auto* drawn = dynamic_cast<Node2D*>(node))
        drawn->set_global_position(at ? *at : kTempCardDefaultPos);
    else if (auto* control = dynamic_cast<Control*>(node))
        control->set_global_position(at ? *at : kTempCardDefaultPos);
    // The list holds weak references, so a card freed elsewhere leaves an empty entry, not a
    // dangling one.
    curr_temp_cards_.emplace_back(node);
    card->signal_card_use_end().connect(this, [this, node] { card_use_end(node); });
    auto exist = paras.find(E_TempCardParaAttr::ExistTime);
    // A card made without ExistTime gets no timer and stays until its use ends.
    if (exist != paras.end())
        node->run(expire(WeakRef<Node>(node), exist->second.to_real()));
    return card;
}

// The card lives for exist_time plus the blinking time, longer if it is in the hand when that
// ends. It is held weakly and checked after each wait, since it may have been used up meanwhile.
Task CardManager::expire(WeakRef<Node> card, double exist_time) {
    co_await wait(exist_time);
    if (auto* blinking = dynamic_cast<HeldCard*>(card.get()))
        blinking->card_blink_start();
    co_await wait(kTempCardBlinkSeconds);
    // A card in the hand goes only once the hand has let go of it.
    while (card.is_alive() && curr_temp_card_in_hm_ == card)
        co_await signal_hm_character_clear_card;
    if (card.is_alive())
        card_use_end(card.get());
}

// Both the card's own signal and the expiry timer lead here, so a card already queued for deletion
// is passed over. The sweep also drops entries whose cards have died.
void CardManager::card_use_end(Node* card) {
    if (!card || card->is_queued_for_deletion())
        return;
    std::erase_if(curr_temp_cards_,
                  [card](const WeakRef<Node>& entry) { return entry.get() == card || !entry; });
    card->queue_free();
}

// Every card taken into the hand is recorded, temporary or not, and all temporary cards stop
// taking the mouse until the hand is cleared.
void CardManager::on_hand_card(Node* card) {
    curr_temp_card_in_hm_ = card;
    for (const WeakRef<Node>& temp : curr_temp_cards_) {
        if (auto* held = dynamic_cast<HeldCard*>(temp.get()))
            held->mouse_filter_stop();
    }
}

void CardManager::on_clear_card(Node* card) {
    // The hand is empty now: no card waits for it any longer.
    if (curr_temp_card_in_hm_.get() == card)
        curr_temp_card_in_hm_.reset();
    // Emitted after the held card has been forgotten: expire wakes on this signal and tests that
    // reference again, and if it were still set the task would go back to waiting for another
    // clear.
    signal_hm_character_clear_card.emit(card);
    for (const WeakRef<Node>& temp : curr_temp_cards_) {
        if (auto* held = dynamic_cast<HeldCard*>(temp.get()))
            held->mouse_filter_start();
    }
}

}  // namespace lk::game

/*
 * Moves cards between a chooser and a battle bank and keeps the chosen hand for the next time. A
 * click changes the bank's list at once, through enter_bank or leave_bank, and the card's flight
 * only follows it, so the list and not the picture says where a card belongs. Re-choose,
 * cancel-all and the shortcut keys press the cards' own buttons instead of moving cards
 * themselves. Start writes the hand in the same fields that re-choose reads, so the two must
 * change together. init_card_slot_norm creates the slots before it places the pre-chosen cards in
 * them.
 */
#include "game/ui/card_slot/card_slot_norm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input_event_matcher.h"
#include "engine/input/input_map.h"
#include "engine/io/ini_file.h"
#include "engine/io/paths.h"
#include "engine/tween/tween.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/global_read_data.h"
#include "game/core/profile_name.h"
#include "game/core/save_service.h"
#include "game/core/sound_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game {

namespace {
constexpr std::string_view kCardAction = "ShortcutKeys_Card";
constexpr int kShortcutCards = 10;

// Registration and key matching both build the name here, so they cannot drift apart.
std::string card_action(int i) {
    return std::string(kCardAction) + std::to_string(i);
}
}  // namespace

// The battle bank is passed in so that a derived class can supply its own kind. The members are
// plain pointers, as add_child and make_child hand the nodes to this control.
CardSlotNorm::CardSlotNorm(std::string name, std::unique_ptr<CardSlotBattle> battle)
    : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    temporary_card_ = make_child<Control>("TemporaryCard");
    temporary_card_->set_mouse_filter(MouseFilter::Ignore);
    temporary_card_->set_z_index(kTemporaryCardZ);
    card_slot_battle_ = add_child(std::move(battle));
    card_slot_battle_->set_position(kBankOut);
    card_slot_candidate_ = make_child<CardSlotCandidate>();
    card_slot_candidate_->signal_card_clicked.connect(this, [this](Card* card) { _on_card_click(card); });
    card_slot_candidate_->signal_imitater_card_clicked.connect(
        this, [this](Card* card) { _on_imitater_card_click(card); });
    card_slot_candidate_->signal_start.connect(this, [this] { _on_texture_button_pressed(); });
    card_slot_candidate_->signal_re_choose.connect(this, [this] { _on_re_card_button_pressed(); });
    card_slot_candidate_->signal_cancel_all.connect(this, [this] { _on_cancal_card_button_pressed(); });
    set_process_unhandled_input(true);
}

// Only builds the path; whether the file exists is for bought_slots to find out.
std::optional<std::filesystem::path> CardSlotNorm::bought_slots_file() {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    Result<std::filesystem::path> folder = data_dir();
    if (!users || users->curr_user_name().empty() || !folder)
        return std::nullopt;
    return *folder / (std::string(ProfileName::kMarkerPrefix) + users->curr_user_name() +
                      std::string(ProfileName::kSlotMarker) + std::string(ProfileName::kMarkerSuffix));
}

// A missing file is an ordinary case and gives none silently, while a file that cannot be read or
// holds a bad number is also logged.
std::optional<int> CardSlotNorm::bought_slots() {
    const std::optional<std::filesystem::path> found = bought_slots_file();
    if (!found)
        return std::nullopt;
    const std::filesystem::path& file = *found;
    // With an error code is_regular_file does not throw, and a path that cannot be examined counts
    // as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    IniFile settings;
    if (Status loaded = settings.load(file); !loaded) {
        print_error("card slots: " + loaded.error() + "; the bank has " + std::to_string(kDefaultSlots) +
                    " slots");
        return std::nullopt;
    }
    const Variant number = settings.get_value("Settings", "number");
    // NAN stands in for a value that is no number, so the one test below turns away text,
    // infinities and fractions such as 7.5.
    const double value = number.is_number() ? number.to_real() : NAN;
    if (!std::isfinite(value) || value != std::floor(value)) {
        print_error("card slots: " + file.string() + ": \"number\" is no whole number; the bank has " +
                    std::to_string(kDefaultSlots) + " slots");
        return std::nullopt;
    }
    // Clamped while still a double, because converting one outside the range of int is undefined.
    // A value of 0 gives 1 and 1e12 gives 15.
    return int(std::clamp(value, 1.0, double(kMaxSlots)));
}

// A level value of 0 gives 1 slot and 20 gives 15. As 10 is taken by the bought slots, a level
// cannot ask for ten fixed ones: without a file, 10 gives 6.
int CardSlotNorm::slot_count(int max_choosed_card_num) {
    if (max_choosed_card_num != kBoughtSlots)
        return std::clamp(max_choosed_card_num, 1, kMaxSlots);
    return bought_slots().value_or(kDefaultSlots);
}

void CardSlotNorm::init_card_slot_norm(ResourceLevelData& level) {
    card_slot_battle_->init_card_slot_battle(slot_count(level.max_choosed_card_num), level.start_sun);
    if (level.forbid_sun_produce_plant) {
        for (PlantType kind : AllCards::plant_kinds()) {
            if (const int id = AllCards::plant_card_id(kind); id != kSunFlowerId && id != kSunShroomId)
                continue;
            card_slot_candidate_->forbid_plant_kind(kind);
        }
    }
    const Global* global = Global::singleton();
    const auto* match = global ? global->multiplayer_game_data_as<MultiplayerGameData>() : nullptr;
    if (match && level.card_mode == ConstLevelData::E_CardMode::MultiPlayer) {
        for (PlantType banned : match->ban_by_zombie) {
            // The chooser may have no card for a banned kind, hence the null test.
            if (Card* card = card_slot_candidate_->card_of(banned))
                card->set_visible(false);
        }
    }
    // In a two-player match the zombie kinds are the zombies' side's: its own chooser takes them.
    const bool zombies_elsewhere = level.card_mode == ConstLevelData::E_CardMode::MultiPlayer;
    // The two lists are read side by side, a Null entry leaving the place to the other list.
    // Plants {A, Null} with zombies {Null, Z} place A and then Z. Where both name a kind the plant
    // wins, and the shorter list counts as Null past its end.
    const size_t count =
        std::max(level.pre_choosed_card_list_plant.size(), level.pre_choosed_card_list_zombie.size());
    for (size_t i = 0; i < count; ++i) {
        const PlantType plant = i < level.pre_choosed_card_list_plant.size()
                                    ? level.pre_choosed_card_list_plant[i]
                                    : PlantType::Null;
        const ZombieType zombie = i < level.pre_choosed_card_list_zombie.size()
                                      ? level.pre_choosed_card_list_zombie[i]
                                      : ZombieType::Null;
        if (plant != PlantType::Null)
            pre_choose(AllCards::make_plant_card(plant), card_slot_candidate_->card_of(plant));
        else if (zombie != ZombieType::Null && !zombies_elsewhere)
            pre_choose(AllCards::make_zombie_card(zombie), card_slot_candidate_->card_of(zombie));
    }
}

void CardSlotNorm::pre_choose(std::unique_ptr<Card> card, Card* chooser_card) {
    // The kind stays out of the choice; its copy in the bank answers no click of the chooser.
    if (chooser_card) {
        chooser_card->set_visible(false);
        // The mark also keeps re-choose from taking this chooser card.
        chooser_card->is_choosed_pre_card = true;
    }
    // Taken before the move, which leaves the unique_ptr empty. After a refusal the pointer must
    // not be used, since ownership has already been given away.
    Card* placed = card.get();
    if (!card_slot_battle_->add_card(std::move(card)) || !placed)
        return;
    const Global* global = Global::singleton();
    const MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    // In pot mode zombie cards and the listed plants have no cooldown. The test follows the
    // placing because it reads the kind from the placed card.
    if (battle && battle->game_para && battle->game_para->is_pot_mode &&
        (placed->card_zombie_type() != ZombieType::Null ||
         std::ranges::find(GlobalReadData::zero_cd_plnat_card_type_on_pot_mode, placed->card_plant_type()) !=
             GlobalReadData::zero_cd_plnat_card_type_on_pot_mode.end()))
        placed->card_change_cool_time(0.0);
}

// Returns null when no tween can be made, and the bank then stays where it is. Callers have to
// test the result before chaining on it.
Ref<Tween> CardSlotNorm::move_card_slot_battle(bool in) {
    Ref<Tween> tween = create_tween(card_slot_battle_);
    if (tween)
        tween->tween_property(card_slot_battle_, &Control::position, &Control::set_position,
                              in ? kBankIn : kBankOut, kMoveTime);
    return tween;
}

Ref<Tween> CardSlotNorm::move_card_slot_candidate(bool in) {
    Ref<Tween> tween = create_tween(card_slot_candidate_);
    if (tween)
        tween->tween_property(card_slot_candidate_, &Control::position, &Control::set_position,
                              in ? CardSlotCandidate::kOpen : CardSlotCandidate::kClosed, kMoveTime);
    return tween;
}

// False without a running battle, so chooser clicks then do nothing.
bool CardSlotNorm::is_choosing() const {
    const MainGameManager* battle = MainGameManager::running();
    using Progress = MainGameManager::E_MainGameProgress;
    return battle && (battle->main_game_progress() == Progress::CHOOSE_CARD ||
                      battle->main_game_progress() == Progress::RE_CHOOSE_CARD);
}

// Reaches the cards that are in the bank at the time of the call, so it belongs after the last
// choice.
void CardSlotNorm::card_disconnect_click_in_choose() {
    for (Card* card : card_slot_battle_->curr_cards())
        card_slot_candidate_->disconnect_click(*card);
}

void CardSlotNorm::block_opponent_mouse() {
    set_cards_blocked(card_slot_candidate_->zombie_cards(), true);
}

void CardSlotNorm::unblock_opponent_mouse() {
    set_cards_blocked(card_slot_candidate_->zombie_cards(), false);
}

// Expects the leaving card to be gone from the list already. When index 2 of 5 cards leaves, the
// old cards 3 and 4 are now 2 and 3 and fly to those placeholders. When the last card leaves, from
// equals the size and nothing moves.
void CardSlotNorm::shift_cards_from(int from) {
    const std::vector<Card*>& cards = card_slot_battle_->curr_cards();
    for (size_t k = size_t(from); k < cards.size(); ++k)
        move_card_to(*cards[k], *card_slot_battle_->cards_placeholder()[k]);
}

void CardSlotNorm::play(std::string_view sound) {
    if (SoundManager* sounds = SoundManager::singleton())
        sounds->play_other_SFX(sound);
}

// The cell is looked up before anything changes, so a card without one stays in the bank with its
// mark. The cards behind start their flights here; the leaving card's own flight is left to the
// caller.
Control* CardSlotNorm::leave_bank(Card& card) {
    Control* cell = card_slot_candidate_->home_of(card);
    if (!cell)
        return nullptr;
    card.is_choosed_pre_card = false;
    shift_cards_from(card_slot_battle_->remove_card(card));
    return cell;
}

Control* CardSlotNorm::enter_bank(Card& card) {
    Control* slot = card_slot_battle_->take_card(card);
    if (!slot) {
        play("buzzer");
        return nullptr;
    }
    // Marked only once a slot is certain, since re-choose passes over marked cards.
    card.is_choosed_pre_card = true;
    return slot;
}

bool CardSlotNorm::is_ban_phase() {
    const MainGameManager* battle = MainGameManager::running();
    return battle && battle->main_game_progress() == MainGameManager::E_MainGameProgress::BAN_PHASE;
}

void CardSlotNorm::_on_card_click(Card* card) {
    // Tested before is_choosing, which is false in the ban rounds and would drop the click. Here a
    // click reports the card and does not move it.
    if (card && is_ban_phase()) {
        if (EventBus* bus = EventBus::singleton())
            bus->push_event(events::kMultiplayerBanCard, static_cast<Node*>(card));
        return;
    }
    if (!card || !is_choosing() || !card->is_can_click)
        return;
    play("tap");
    // The bank's list decides the direction, and it is already up to date while a card is still in
    // the air. A card pressed in mid-flight therefore turns round.
    Control* to = card_slot_battle_->holds(*card) ? leave_bank(*card) : enter_bank(*card);
    if (to)
        move_card_to(*card, *to);
}

void CardSlotNorm::_on_imitater_card_click(Card* card) {
    CardImitater* imitater = card_slot_candidate_->card_imitater();
    if (!card || !imitater || !is_choosing())
        return;
    play("tap");
    if (card_slot_battle_->holds(*card)) {
        Control* cell = leave_bank(*card);
        if (!cell)
            return;
        // Back to the imitater card's place, then into its cell in the closed panel.
        if (Ref<Tween> flight = move_card_to(*card, *imitater)) {
            // The cell is held weakly because it may be gone by the time the flight ends.
            WeakRef<Control> home(cell);
            // Added after the callback in move_card_to, so it runs once the card has landed on the
            // imitater card. Only then does the card go into its cell and the imitater card become
            // free again.
            flight->tween_callback(
                [this, card, home] {
                    if (Control* to = home.get()) {
                        card->reparent(to, false);
                        card->set_position({});
                    }
                    card_slot_candidate_->imitater_be_choosed_cancel();
                },
                card);
        }
        return;
    }
    Control* slot = enter_bank(*card);
    // With a full bank the card keeps its parent and place; enter_bank has already played the
    // buzzer.
    if (!slot) {
        card_slot_candidate_->imitater_card_slot_disappear();
        return;
    }
    // move_card_to takes the card's current global position as the start of the flight. Without
    // this step the card would set off from its cell in the panel.
    card->reparent(imitater, false);
    card->set_position({});
    move_card_to(*card, *slot);
    card_slot_candidate_->imitater_be_choosed();
}

void CardSlotNorm::_on_re_card_button_pressed() {
    Global* global = Global::singleton();
    if (!global)
        return;
    // Loaded first so that the copy below holds the saved hand. Without a save service the hand in
    // memory is used.
    if (SaveService* saves = global->save_service())
        saves->load_selected_cards();
    const VariantList hand = global->global_game_state().selected_cards;
    const CardImitater* imitater = card_slot_candidate_->card_imitater();
    // Only what the chooser offers may be taken again.
    auto offered = [this](const Card* card) {
        // Asked anew for each entry, because every press can change the marks. If a kind stands
        // twice in the hand, the second entry finds the card marked and is skipped; pressing it
        // again would send it back to the chooser.
        const Control* cell = card ? card_slot_candidate_->home_of(*card) : nullptr;
        return cell && card->visible() && cell->visible() && !card->is_choosed_pre_card;
    };
    for (const Variant& entry : hand) {
        const VariantMap* fields = entry.get_map();
        if (!fields)
            continue;
        // A missing or non-numeric field gives none, so an entry without a usable plant_type is
        // tried as a zombie. An entry with neither leaves the card null and is passed over.
        auto number = [fields](std::string_view key) -> std::optional<int> {
            auto it = fields->find(key);
            if (it == fields->end() || !it->second.is_number())
                return std::nullopt;
            return int(it->second.to_int(0));
        };
        auto flag = fields->find("is_imitater");
        const bool is_imitater = flag != fields->end() && flag->second.to_bool(false);
        Card* card = nullptr;
        if (std::optional<int> plant = number("plant_type")) {
            // Once the imitater card is in use, a further imitater entry gives null.
            if (is_imitater)
                card = imitater && !imitater->is_be_choosed_imitater()
                           ? card_slot_candidate_->imitater_card_of(PlantType(*plant))
                           : nullptr;
            else
                card = card_slot_candidate_->card_of(PlantType(*plant));
        } else if (std::optional<int> zombie = number("zombie_type")) {
            card = card_slot_candidate_->card_of(ZombieType(*zombie));
        }
        if (offered(card))
            card->_on_button_pressed();
    }
}

void CardSlotNorm::_on_cancal_card_button_pressed() {
    // A copy, because each press can take a card out of the bank's own list. Going from the back
    // means no card stands behind the leaving one: of three cards, 2, 1 and 0 go in turn and none
    // has to shift.
    const std::vector<Card*> cards = card_slot_battle_->curr_cards();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        (*it)->_on_button_pressed();
}

Ref<Tween> CardSlotNorm::move_card_to(Card& card, Control& target) {
    // A card has one flight at a time. Left running, the old tween would pull the card towards its
    // former target and land it there.
    if (auto running = flights_.find(&card); running != flights_.end()) {
        if (running->second && running->second->is_valid())
            running->second->kill();
        flights_.erase(running);
    }
    card.mouse_filter_stop();
    // The card keeps its place on screen while it changes parent, so the flight starts where the
    // player sees it.
    card.reparent(temporary_card_, true);
    Ref<Tween> flight = create_tween(&card);
    // Without a tween the card lands at once, with the same parent, position and mouse state as
    // after a flight.
    if (!flight) {
        card.reparent(&target, false);
        card.set_position({});
        card.mouse_filter_start();
        return flight;
    }
    Card* moving = &card;
    // The target may be freed during the flight, so the landing asks whether it is still there.
    WeakRef<Control> to(&target);
    // The end point is read once, at take-off. If the target moves meanwhile, the landing corrects
    // it, as the card becomes the target's child at position zero.
    flight->tween_method<Vector2>(
        moving, [moving](const Vector2& at) { moving->set_global_position(at); }, card.global_position(),
        target.global_position(), kFlyTime);
    flight->tween_callback(
        [this, moving, to] {
            flights_.erase(moving);
            if (Control* there = to.get())
                moving->reparent(there, false);
            moving->set_position({});
            moving->mouse_filter_start();
            moving->set_visible(true);
        },
        moving);
    // The stored tween lets a later call stop this flight; the entry lasts until the landing,
    // which is what is_flying reports.
    flights_[&card] = flight;
    return flight;
}

bool CardSlotNorm::is_flying(const Card& card) const {
    return flights_.contains(&card);
}

void CardSlotNorm::_on_texture_button_pressed() {
    // The ban rounds start nothing, and the hand chosen so far is no hand to keep.
    if (is_ban_phase())
        return;
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCardSlotNormStartGame);
    // Without the global object the start event has still gone out; only the hand is not kept.
    Global* global = Global::singleton();
    if (!global)
        return;
    VariantList hand;
    for (const Card* card : card_slot_battle_->curr_cards()) {
        VariantMap entry;
        if (card->card_plant_type() != PlantType::Null) {
            entry["plant_type"] = int64_t(card->card_plant_type());
            // Written only when true; re-choose reads a missing flag as false.
            if (card->is_imitater())
                entry["is_imitater"] = true;
        } else if (card->card_zombie_type() != ZombieType::Null) {
            entry["zombie_type"] = int64_t(card->card_zombie_type());
        } else {
            // Such a card still adds an empty entry to the hand, which re-choose passes over.
            print_line("error:当前卡牌类型不为植物也不为僵尸");
        }
        hand.emplace_back(std::move(entry));
    }
    // Has to come before the save, which would otherwise store the previous hand.
    global->global_game_state().selected_cards = std::move(hand);
    if (SaveService* saves = global->save_service())
        saves->save_selected_cards();
}

void CardSlotNorm::register_shortcut_actions() {
    InputMap& map = InputMap::singleton();
    for (int i = 1; i <= kShortcutCards; ++i) {
        const std::string action = card_action(i);
        if (map.has_action(action))
            continue;
        map.add_action(action);
        // The remainder puts card 10 on the 0 key: 1 % 10 gives SDLK_1 and 10 % 10 gives SDLK_0.
        // SDL's digit key codes follow one another.
        map.action_add_event(action, InputEventMatcher::key(SDL_Keycode(SDLK_0 + i % 10)));
    }
}

void CardSlotNorm::_ready() {
    register_shortcut_actions();
}

// Tried in rising order, so if one key is bound to several card actions the lowest number wins.
int CardSlotNorm::pressed_card_shortcut(const InputEvent& event) {
    for (int i = 1; i <= kShortcutCards; ++i) {
        if (event.is_action_pressed(card_action(i)))
            return i;
    }
    return 0;
}

void CardSlotNorm::_unhandled_input(InputEvent& event) {
    const size_t i = size_t(pressed_card_shortcut(event));
    std::vector<Card*>& cards = card_slot_battle_->curr_cards();
    // A shortcut for a place with no card is not accepted, so the event stays open to other
    // handlers. Shortcuts count from 1 and the list from 0, hence the i - 1 below.
    if (i == 0 || i > cards.size())
        return;
    cards[i - 1]->_on_button_pressed();
    event.accept();
}

void CardSlotNorm::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kCardSlotNorm);
    // An entry already registered under this path is kept, so repeated calls do no harm.
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<CardSlotNorm>(); });
}

}  // namespace lk::game

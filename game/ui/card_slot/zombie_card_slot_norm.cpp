/*
 * Runs the zombie side's card choice, from filling the chooser to storing the picks in the
 * two-player record. init_zombie_card_slot_norm sets up the bank, the chooser and the offsets that
 * the two move methods later read, so it comes before them. Bans and earlier picks are read from
 * the record, and the start button writes the new picks back to it. Without a record the choice
 * still works, but nothing is banned, recalled or stored.
 */
#include "game/ui/card_slot/zombie_card_slot_norm.h"

#include <algorithm>
#include <string>

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/manager/card_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game {

namespace {

MultiplayerGameData* record() {
    const Global* global = Global::singleton();
    return global ? global->multiplayer_game_data_as<MultiplayerGameData>() : nullptr;
}

}  // namespace

ZombieCardSlotNorm::ZombieCardSlotNorm()
    : CardSlotNorm("ZombieCardSlotNorm", std::make_unique<ZombieCardSlotBattle>()) {
    // The cast holds because the base was given a ZombieCardSlotBattle just above. The pointer is
    // a typed view of that bank and owns nothing.
    zombie_card_slot_battle_ = static_cast<ZombieCardSlotBattle*>(&card_slot_battle());
}

void ZombieCardSlotNorm::init_zombie_card_slot_norm(ResourceLevelData& level, int start_brain,
                                                    int battle_offset_x, int candidate_offset_x) {
    battle_offset_x_ = battle_offset_x;
    candidate_offset_x_ = candidate_offset_x;
    // The clamp keeps at least one slot: a level value of 0 gives 1, and a value above kMaxSlots
    // gives kMaxSlots.
    zombie_card_slot_battle_->init_card_slot_battle(std::clamp(level.max_choosed_card_num, 1, kMaxSlots), 0);
    zombie_card_slot_battle_->set_brain_value(start_brain);
    zombie_card_slot_battle_->set_position({kBankLeft + battle_offset_x_, kBankOut.y});
    CardSlotCandidate& chooser = card_slot_candidate();
    // The general show and hide calls come before the bans; in the other order, showing all zombie
    // cards would bring the banned ones back.
    chooser.hide_all_plant_cards();
    chooser.show_all_zombie_cards();
    if (const MultiplayerGameData* match = record()) {
        for (ZombieType banned : match->ban_by_plant) {
            if (Card* card = chooser.card_of(banned))
                card->set_visible(false);
        }
    }
    for (ZombieType kind : level.pre_choosed_card_list_zombie) {
        // Empty entries and kinds without a cell in the chooser are skipped. The bank gets a newly
        // made card, passed along with the chooser's own card of that kind.
        if (kind != ZombieType::Null && chooser.cell_of(kind))
            pre_choose(AllCards::make_zombie_card(kind), chooser.card_of(kind));
    }
    card_disconnect_click_in_choose();
}

Ref<Tween> ZombieCardSlotNorm::move_card_slot_battle(bool in) {
    CardSlotBattle* bank = zombie_card_slot_battle_;
    // The tween may be null, in which case the bank stays where it is and the caller receives the
    // null.
    Ref<Tween> tween = create_tween(bank);
    if (tween)
        tween->tween_property(bank, &Control::position, &Control::set_position,
                              Vector2{kBankLeft + battle_offset_x_, in ? kBankIn.y : kBankOut.y}, kMoveTime);
    return tween;
}

Ref<Tween> ZombieCardSlotNorm::move_card_slot_candidate(bool in) {
    CardSlotCandidate* chooser = &card_slot_candidate();
    // The right edge is held first, then the left. A chooser 500 wide with offset 0 goes to
    // min(315, 800 - 500) = 300; one 900 wide would get -100, which the max below raises to 0.
    const double x = std::min(kCandidateLeft + candidate_offset_x_, kScreenWidth - chooser->size().x);
    Ref<Tween> tween = create_tween(chooser);
    if (tween)
        tween->tween_property(
            chooser, &Control::position, &Control::set_position,
            Vector2{std::max(0.0, x), in ? CardSlotCandidate::kOpen.y : CardSlotCandidate::kClosed.y},
            kMoveTime);
    return tween;
}

void ZombieCardSlotNorm::_on_re_card_button_pressed() {
    const MultiplayerGameData* match = record();
    if (!match)
        return;
    CardSlotCandidate& chooser = card_slot_candidate();
    for (ZombieType kind : match->zombie_picked_cards) {
        Card* card = chooser.cell_of(kind) ? chooser.card_of(kind) : nullptr;
        // Hidden cards, such as banned kinds, and cards the bank already holds are passed over;
        // the rest take the same path as a player's click.
        if (card && card->visible() && !zombie_card_slot_battle_->holds(*card))
            card->_on_button_pressed();
    }
}

void ZombieCardSlotNorm::_on_texture_button_pressed() {
    if (is_ban_phase())
        return;
    // The event goes out before the picks are stored, so a handler that runs at once still reads
    // the previous zombie_picked_cards.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCardSlotNormStartGame);
    save_zombie_picks();
}

void ZombieCardSlotNorm::save_zombie_picks() {
    MultiplayerGameData* match = record();
    // The list is built anew and replaces the old one whole, so an empty bank leaves the record
    // with no picks.
    std::vector<ZombieType> picks;
    for (Card* card : zombie_card_slot_battle_->curr_cards()) {
        card->set_visible(true);
        picks.push_back(card->card_zombie_type());
    }
    if (match)
        match->zombie_picked_cards = std::move(picks);
}

void ZombieCardSlotNorm::block_opponent_mouse() {
    set_cards_blocked(card_slot_candidate().plant_cards(), true);
}

void ZombieCardSlotNorm::unblock_opponent_mouse() {
    set_cards_blocked(card_slot_candidate().plant_cards(), false);
}

void ZombieCardSlotNorm::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kZombieCardSlotNorm);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<ZombieCardSlotNorm>(); });
}

}  // namespace lk::game

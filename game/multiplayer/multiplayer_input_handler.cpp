/*
 * Matches key events against two arrays of key codes, one per player, whose slots run parallel to
 * the record's action list. init_handler fills the arrays from the record and has to run before
 * any key can match; handle_key then updates the held marks and emits the signals.
 */
#include "game/multiplayer/multiplayer_input_handler.h"

#include "engine/input/input_event.h"

namespace lk::game {

MultiplayerInputHandler::MultiplayerInputHandler() : Node("MultiplayerInputHandler") {
    players_[0].keys.fill(MultiplayerGameData::kNoKey);
    players_[1].keys.fill(MultiplayerGameData::kNoKey);
    set_process_input(true);
}

void MultiplayerInputHandler::init_handler(const MultiplayerGameData& record) {
    for (int p = 0; p < 2; ++p) {
        const MultiplayerGameData::KeyBindings bindings = record.keybindings_or_defaults(p + 1);
        Player& player = players_[size_t(p)];
        // The codes are copied, so a later change to the record takes effect only after another
        // init_handler. An action missing from the bindings gets kNoKey and cannot match.
        for (size_t i = 0; i < kActionCount; ++i) {
            auto bound = bindings.find(std::string(MultiplayerGameData::kActions[i].name));
            player.keys[i] = bound == bindings.end() ? MultiplayerGameData::kNoKey : bound->second;
        }
        player.held.fill(false);
    }
}

bool MultiplayerInputHandler::is_held(int player, std::string_view action) const {
    const Player& of = players_[player == 2 ? 1 : 0];
    for (size_t i = 0; i < kActionCount; ++i) {
        if (MultiplayerGameData::kActions[i].name == action)
            return of.held[i];
    }
    return false;
}

bool MultiplayerInputHandler::handle_for(Player& player, const InputEventKey& key,
                                         Signal<std::string>& action, Signal<std::string>& pressed) {
    for (size_t i = 0; i < kActionCount; ++i) {
        if (player.keys[i] == MultiplayerGameData::kNoKey || player.keys[i] != int(key.keycode))
            continue;
        const std::string name(MultiplayerGameData::kActions[i].name);
        // A release emits nothing, but it still counts as a match and is consumed.
        if (!key.pressed) {
            player.held[i] = false;
        } else if (key.echo) {
            action.emit(name);
        } else if (!player.held[i]) {
            // The mark makes a second press without a release between them silent.
            player.held[i] = true;
            action.emit(name);
            pressed.emit(name);
        }
        return true;
    }
    return false;
}

bool MultiplayerInputHandler::handle_key(const InputEventKey& key) {
    // Both calls run before the results are joined; inside the || itself, a match for player 1
    // would skip player 2.
    const bool first = handle_for(players_[0], key, p1_action, p1_key_pressed);
    const bool second = handle_for(players_[1], key, p2_action, p2_key_pressed);
    return first || second;
}

void MultiplayerInputHandler::_input(InputEvent& event) {
    if (const auto* key = event.as<InputEventKey>(); key && handle_key(*key))
        event.accept();
}

}  // namespace lk::game

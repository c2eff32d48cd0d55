/*
 * Answers questions about the key bindings and bans of a two-player match. The default tables and
 * the display names all take their map keys from kActions, so one action name finds both its key
 * code and its label. Nothing here changes the record.
 */
#include "game/resources/multiplayer_game_data.h"

#include <algorithm>

#include <SDL2/SDL_keycode.h>

namespace lk::game {

namespace {

using Bindings = MultiplayerGameData::KeyBindings;

// Pairs by position: keys[i] goes to kActions[i], so the lists below must follow that order. A
// shorter list still compiles and leaves the last actions at code 0, which is not kNoKey.
Bindings bindings_of(const std::array<int, MultiplayerGameData::kActions.size()>& keys) {
    Bindings bindings;
    for (size_t i = 0; i < keys.size(); ++i)
        bindings[std::string(MultiplayerGameData::kActions[i].name)] = keys[i];
    return bindings;
}

}  // namespace

std::map<std::string, std::string> MultiplayerGameData::get_keybind_display_names() {
    std::map<std::string, std::string> names;
    // The map sorts by action name, so walking it starts at "auto_collect"; the order for display
    // is that of kActions.
    for (const Action& action : kActions)
        names[std::string(action.name)] = std::string(action.shown);
    return names;
}

MultiplayerGameData::KeyBindings MultiplayerGameData::get_default_p1_keybindings() {
    return bindings_of({SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_j, SDLK_k, SDLK_q, SDLK_e, SDLK_SPACE});
}

// Shares no key with player 1's defaults, so both can play on one keyboard.
MultiplayerGameData::KeyBindings MultiplayerGameData::get_default_p2_keybindings() {
    return bindings_of({SDLK_t, SDLK_g, SDLK_f, SDLK_h, SDLK_o, SDLK_p, SDLK_r, SDLK_z, SDLK_RETURN});
}

std::string MultiplayerGameData::get_key_name(int keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return std::string(1, char('A' + (keycode - SDLK_a)));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return std::string(1, char(keycode));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return "F" + std::to_string(keycode - SDLK_F1 + 1);
    // Keypad 0 has the code after keypad 9, outside this run, so the table below names it.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return "Num" + std::to_string(keycode - SDLK_KP_1 + 1);
    static const std::map<int, std::string_view> kNamed = {
        {SDLK_SPACE, "Space"},
        {SDLK_RETURN, "Enter"},
        {SDLK_ESCAPE, "Esc"},
        {SDLK_TAB, "Tab"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_LSHIFT, "Shift"},
        {SDLK_RSHIFT, "Shift"},
        {SDLK_LCTRL, "Ctrl"},
        {SDLK_RCTRL, "Ctrl"},
        {SDLK_LALT, "Alt"},
        {SDLK_RALT, "Alt"},
        {SDLK_UP, "↑"},
        {SDLK_DOWN, "↓"},
        {SDLK_LEFT, "←"},
        {SDLK_RIGHT, "→"},
        {SDLK_LEFTBRACKET, "["},
        {SDLK_RIGHTBRACKET, "]"},
        {SDLK_SEMICOLON, ";"},
        {SDLK_COMMA, ","},
        {SDLK_PERIOD, "."},
        {SDLK_SLASH, "/"},
        {SDLK_MINUS, "-"},
        {SDLK_EQUALS, "="},
        {SDLK_BACKSLASH, "\\"},
        {SDLK_BACKQUOTE, "`"},
        {SDLK_CAPSLOCK, "CapsLock"},
        {SDLK_NUMLOCKCLEAR, "NumLock"},
        {SDLK_KP_0, "Num0"},
    };
    if (auto named = kNamed.find(keycode); named != kNamed.end())
        return std::string(named->second);
    // kNoKey ends here too and reads "Key-1".
    return "Key" + std::to_string(keycode);
}

MultiplayerGameData::KeyBindings MultiplayerGameData::keybindings_or_defaults(int player) const {
    const KeyBindings& own = player == 2 ? p2_keybindings : p1_keybindings;
    // A partly filled table is returned as it stands, with no defaults merged in.
    if (!own.empty())
        return own;
    return player == 2 ? get_default_p2_keybindings() : get_default_p1_keybindings();
}

// The lists cross over: plant kinds are looked up among the bans made by the zombies' side.
bool MultiplayerGameData::is_banned(PlantType kind) const {
    return std::ranges::find(ban_by_zombie, kind) != ban_by_zombie.end();
}

bool MultiplayerGameData::is_banned(ZombieType kind) const {
    return std::ranges::find(ban_by_plant, kind) != ban_by_plant.end();
}

}  // namespace lk::game

#pragma once
// MultiplayerGameData: the settings of one two-player match, collected by the two-player menu and
// handed to the battle through Global::multiplayer_game_data. The battle's card manager reads the zombie
// bank's offsets and the zombie bank its picks; the keyboard pieces read the sides and the bindings.
// Nothing of it is saved: the menu opens with a fresh record every time.
//
// Key codes are SDL_Keycode numbers (the key as the layout names it); kNoKey means the action has none.
// An empty binding table means the player's defaults.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class MultiplayerGameData : public RefCounted {
  public:
    enum class E_ControlDevice { KEYBOARD_1P = 0, KEYBOARD_2P = 1, MOUSE = 2 };
    enum class E_Map { DAY = 0, NIGHT = 1, POOL = 2, FOG = 3, ROOF = 4, MOON_NIGHT = 5 };
    enum class E_Camp { PLANT = 0, ZOMBIE = 1 };

    using KeyBindings = std::map<std::string, int>;
    struct Action {
        std::string_view name;
        std::string_view shown;
    };

    static constexpr int kNoKey = -1;
    // The actions in the order every binding list shows them.
    static constexpr std::array<Action, 9> kActions{{
        {"up", "向上移动"},
        {"down", "向下移动"},
        {"left", "向左移动"},
        {"right", "向右移动"},
        {"confirm", "确认放置"},
        {"cancel", "铲子(植物方)"},
        {"prev_seed", "上页/切牌"},
        {"next_seed", "下页/切牌"},
        {"auto_collect", "资源收集"},
    }};

    std::string player_1_name = "Player 1";
    std::string player_2_name = "Player 2";
    E_ControlDevice p1_control = E_ControlDevice::KEYBOARD_1P;
    E_ControlDevice p2_control = E_ControlDevice::KEYBOARD_2P;
    bool allow_ban = false;
    int ban_round = 0;  // even: the plants' side bans zombie cards, odd: the zombies' side bans plant cards
    E_Map selected_map = E_Map::DAY;
    E_Camp p1_camp = E_Camp::PLANT;
    E_Camp p2_camp = E_Camp::ZOMBIE;
    std::vector<ZombieType> ban_by_plant;
    std::vector<PlantType> ban_by_zombie;
    std::vector<PlantType> plant_picked_cards;
    std::vector<ZombieType> zombie_picked_cards;
    int cards_per_side = 6;
    int zombie_battle_slot_offset_x = 250;
    int zombie_candidate_slot_offset_x = 150;
    KeyBindings p1_keybindings;
    KeyBindings p2_keybindings;

    // The action names with the names shown for them.
    static std::map<std::string, std::string> get_keybind_display_names();
    static KeyBindings get_default_p1_keybindings();
    static KeyBindings get_default_p2_keybindings();
    // The name a player reads for a key code ("Key" and the number for one without a name).
    static std::string get_key_name(int keycode);

    // The player's (1 or 2) bindings as they stand in the record, defaults when empty.
    KeyBindings keybindings_or_defaults(int player) const;
    KeyBindings& keybindings(int player) { return player == 2 ? p2_keybindings : p1_keybindings; }
    E_Camp camp(int player) const { return player == 2 ? p2_camp : p1_camp; }
    // Whether the side may choose the card of that kind (not banned by the other side).
    bool is_banned(PlantType kind) const;
    bool is_banned(ZombieType kind) const;
};

}  // namespace lk::game

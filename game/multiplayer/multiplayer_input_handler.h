#pragma once
// MultiplayerInputHandler: turns key events into the two players' actions by their bindings (the
// record's, or each player's defaults when the record holds none). Every key event is checked against
// player 1's bindings, then player 2's; within a player the first action (in the record's action order)
// bound to the key decides. A first press marks the action held and emits the player's action and
// pressed signals; an auto-repeat emits the action signal only; a release clears the mark. An event
// that either player's bindings matched is consumed. A key bound for both players acts for both.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/resources/multiplayer_game_data.h"

namespace lk {
class InputEventKey;
}

namespace lk::game {

class MultiplayerInputHandler : public Node {
  public:
    MultiplayerInputHandler();

    void init_handler(const MultiplayerGameData& record);
    // Kept for the match; nothing reads it.
    void set_active_player(int player) { active_player_ = player; }
    int active_player() const { return active_player_; }
    bool is_held(int player, std::string_view action) const;

    // Whether the key matched either player's bindings (the signals have been emitted).
    bool handle_key(const InputEventKey& key);
    void _input(InputEvent& event) override;

    Signal<std::string> p1_action;
    Signal<std::string> p2_action;
    Signal<std::string> p1_key_pressed;
    Signal<std::string> p2_key_pressed;

  private:
    static constexpr size_t kActionCount = MultiplayerGameData::kActions.size();
    struct Player {
        std::array<int, kActionCount> keys{};
        std::array<bool, kActionCount> held{};
    };

    bool handle_for(Player& player, const InputEventKey& key, Signal<std::string>& action,
                    Signal<std::string>& pressed);

    std::array<Player, 2> players_;
    int active_player_ = 1;
};

}  // namespace lk::game

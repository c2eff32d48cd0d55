// The input handler turns each player's keys into that player's actions only.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "engine/input/input_event.h"
#include "game/multiplayer/multiplayer_input_handler.h"

namespace lk::game::test {
namespace {

// Feeds key events straight into the handler's _input, with no scene tree or window, and compares
// what its four signals reported with the expected names. SetUp ties each signal to its own list
// in heard, so an action that reaches the wrong player lands in a list where the test does not
// expect it. Each test calls init_handler with a record before it feeds keys. The connections from
// SetUp outlast those calls, so one handler serves several records in a row.
struct Heard {
    std::vector<std::string> p1_action, p1_pressed, p2_action, p2_pressed;
};

// The defaults describe a fresh press: {SDLK_w} is W going down, {SDLK_w, false} its release, and
// {SDLK_d, true, true} a repeat sent while D stays down.
struct Key {
    SDL_Keycode code;
    bool pressed = true;
    bool echo = false;
};

class InputHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handler.p1_action.connect(&handler, [this](const std::string& a) { heard.p1_action.push_back(a); });
        handler.p1_key_pressed.connect(&handler,
                                       [this](const std::string& a) { heard.p1_pressed.push_back(a); });
        handler.p2_action.connect(&handler, [this](const std::string& a) { heard.p2_action.push_back(a); });
        handler.p2_key_pressed.connect(&handler,
                                       [this](const std::string& a) { heard.p2_pressed.push_back(a); });
    }
    // The keys in order; whether each was consumed.
    std::vector<bool> feed(const std::vector<Key>& keys) {
        std::vector<bool> consumed;
        for (const Key& k : keys) {
            InputEventKey event(k.code, SDL_SCANCODE_UNKNOWN, k.pressed);
            event.echo = k.echo;
            handler._input(event);
            consumed.push_back(event.handled());
        }
        return consumed;
    }

    MultiplayerInputHandler handler;
    Heard heard;
};

using V = std::vector<std::string>;

TEST_F(InputHandlerTest, EachPlayersKeysBecomeThatPlayersActions) {
    struct Case {
        std::string_view what;
        int p2_up;  // player 2's "up" key; the defaults when 0
        std::vector<Key> keys;
        std::vector<bool> consumed;
        V p1_action, p1_pressed, p2_action, p2_pressed;
    };
    // In the held case D gives four events: the press and two repeats each report the action, only
    // the press reports p1_pressed, and the release is consumed without reporting anything. In the
    // last case player 2's "up" has lost its default T, so T goes unconsumed too.
    const Case cases[] = {
        {"player 1's key", 0, {{SDLK_w}, {SDLK_w, false}}, {true, true}, {"up"}, {"up"}, {}, {}},
        {"player 2's key", 0, {{SDLK_o}, {SDLK_o, false}}, {true, true}, {}, {}, {"confirm"}, {"confirm"}},
        {"an unbound key", 0, {{SDLK_x}, {SDLK_x, false}}, {false, false}, {}, {}, {}, {}},
        {"held: pressed once, acted on every repeat",
         0,
         {{SDLK_d}, {SDLK_d, true, true}, {SDLK_d, true, true}, {SDLK_d, false}},
         {true, true, true, true},
         {"right", "right", "right"},
         {"right"},
         {},
         {}},
        {"pressed again after its release",
         0,
         {{SDLK_e}, {SDLK_e, false}, {SDLK_e}},
         {true, true, true},
         {"next_seed", "next_seed"},
         {"next_seed", "next_seed"},
         {},
         {}},
        {"a key bound for both players", SDLK_w, {{SDLK_w}}, {true}, {"up"}, {"up"}, {"up"}, {"up"}},
        {"no key: -1 matches nothing",
         MultiplayerGameData::kNoKey,
         {{SDL_Keycode(-1)}, {SDLK_t}},
         {false, false},
         {},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MultiplayerGameData record;
        // Only "up" is replaced in a full set of defaults, so player 2's other actions keep their
        // keys.
        if (c.p2_up != 0) {
            record.p2_keybindings = MultiplayerGameData::get_default_p2_keybindings();
            record.p2_keybindings["up"] = c.p2_up;
        }
        // Some cases end with a key still down, such as E in the one before, and this call is what
        // lets the next case start with nothing held.
        handler.init_handler(record);
        heard = {};
        EXPECT_EQ(feed(c.keys), c.consumed);
        EXPECT_EQ(heard.p1_action, c.p1_action);
        EXPECT_EQ(heard.p1_pressed, c.p1_pressed);
        EXPECT_EQ(heard.p2_action, c.p2_action);
        EXPECT_EQ(heard.p2_pressed, c.p2_pressed);
    }
}

TEST_F(InputHandlerTest, InitClearsWhatWasHeld) {
    handler.init_handler(MultiplayerGameData{});
    feed({{SDLK_a}});
    EXPECT_TRUE(handler.is_held(1, "left"));
    handler.init_handler(MultiplayerGameData{});
    EXPECT_FALSE(handler.is_held(1, "left"));
    feed({{SDLK_a}});
    // The list spans both init_handler calls: two entries mean that the second press counted as
    // new, although no release came between.
    EXPECT_EQ(heard.p1_pressed, (V{"left", "left"}));
}

}  // namespace
}  // namespace lk::game::test

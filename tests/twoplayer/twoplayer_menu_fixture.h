#pragma once
// TwoPlayerMenuTest: the two-player menu opened as the start menu opens it, clicked and typed at at
// screen points as a player does.
#include <string>

#include "game/multiplayer/multiplayer_menu.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {

class TwoPlayerMenuTest : public MenusTest {
  protected:
    MultiplayerMenu& open_menu() {
        auto* menu = dynamic_cast<MultiplayerMenu*>(open(std::string(MultiplayerMenu::kScene)));
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    MultiplayerMenu& menu() const { return *dynamic_cast<MultiplayerMenu*>(tree.current_scene()); }
    static bool tinted(const Control& button) { return button.modulate() == MultiplayerMenu::kChosenTint; }
    // Clicks into the name input, clears it and types the text.
    void rename(LineEdit& input, const std::string& text) {
        click(input);
        input.clear();
        type(text);
        run_frames(1);
    }
};

}  // namespace lk::game::test

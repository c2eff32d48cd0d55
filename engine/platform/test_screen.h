#pragma once
// The engine's test screen: what the program shows when the game registers no first screen, and what
// the drawing tests look at. It holds a plain sprite and the same sprite brightened by modulate
// (2, 2, 2), a sprite in the imitation grey, a sprite with its child cut by a mask below a line, a
// Chinese title, a button that counts its presses into a label, and a text field. Its nodes have
// fixed names and places (below), so tests can find them.
#include <memory>
#include <string_view>

#include "engine/core/node.h"

namespace lk {

class SceneLibrary;

inline constexpr std::string_view kTestScreenPath = "scenes/test/engine_test_screen";

// Places (canvas coordinates) of the test screen's parts.
struct TestScreenLayout {
    static constexpr double kSpriteY = 200.0;
    static constexpr double kPlainX = 140.0;
    static constexpr double kBrightX = 260.0;
    static constexpr double kGreyX = 400.0;
    static constexpr double kMaskedX = 560.0;
    static constexpr double kMaskCut = 200.0;  // the masked sprite shows nothing below this line
};

std::unique_ptr<Node> build_test_screen();
void register_test_screen(SceneLibrary& library);

}  // namespace lk

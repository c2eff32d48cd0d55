#pragma once
// LevelTilePicture: what a level tile shows of its level, made from the tile's catalogue entry: a plant
// or zombie kind drawn from its rig as its card draws it, or one of the game's images, fitted into the
// tile's picture area above its caption. A kind the game does not have gives no picture (reported), and
// the tile keeps its plain sprout.
#include <memory>

#include "engine/ui/control.h"
#include "game/choose_level/level_catalogue.h"

namespace lk::game {

class LevelTilePicture {
  public:
    // The picture's area in the tile's button.
    static constexpr Rect2 kArea{{22.0, 2.0}, {56.0, 48.0}};
    // Kinds are drawn a little larger than on their cards.
    static constexpr double kKindScale = 1.05;

    static std::unique_ptr<Control> make(const LevelCatalogue::Picture& picture);
};

}  // namespace lk::game

/*
 * Maps background and music enum values to file names through two tables indexed by the enum's
 * number, so the tables must keep the members' order.
 */
#include "game/consts/const_level_data.h"

#include <array>

namespace lk::game {

namespace {

// The image numbers do not follow the member order (Cellar is 7, Moon 6boss).
constexpr std::array<std::string_view, 9> kGameBgTextureMap = {
    "background1.jpg", "background2.jpg", "background3.jpg",     "background4.jpg", "background5.jpg",
    "background7.jpg", "background8.png", "background6boss.jpg", "background9.png",
};

// The array size is fixed at 11; with fewer names the remaining entries would be empty strings,
// not a build error.
constexpr std::array<std::string_view, 11> kGameBGMMap = {
    "Day.mp3",  "front_night.mp3", "泳池.mp3",          "浓雾.mp3", "屋顶.mp3",      "mini_game.mp3",
    "boss.mp3", "puzzle.mp3",      "basement _MP3.mp3", "X-10.mp3", "challenge.mp3",
};

}  // namespace

std::string_view ConstLevelData::game_bg_texture(GameBg bg) {
    const auto i = static_cast<size_t>(bg);
    // A value outside the table gives the first image; a negative one becomes a huge size_t and
    // ends up there too.
    return i < kGameBgTextureMap.size() ? kGameBgTextureMap[i] : kGameBgTextureMap[0];
}

std::string_view ConstLevelData::game_bgm_file(GameBGM bgm) {
    const auto i = static_cast<size_t>(bgm);
    return i < kGameBGMMap.size() ? kGameBGMMap[i] : kGameBGMMap[0];
}

}  // namespace lk::game

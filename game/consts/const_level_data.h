#pragma once
// ConstLevelData: the choices a level record makes by number (its background, music, way of sending
// zombies, card source and vase layout) and the shipped file of each background and music. Level
// records store these numbers: never renumber. Pictures and music keep the file names below as their
// resource keys.
#include <string_view>

namespace lk::game {

class ConstLevelData {
  public:
    enum class GameBg {
        FrontDay = 0,
        FrontNight = 1,
        Pool = 2,
        Fog = 3,
        Roof = 4,
        Cellar = 5,
        Stair = 6,
        Moon = 7,
        Garage = 8
    };

    enum class GameBGM {
        FrontDay = 0,
        FrontNight = 1,
        Pool = 2,
        Fog = 3,
        Roof = 4,
        MiniGame = 5,
        Boss = 6,
        Puzzle = 7,
        Cellar = 8,
        Battle = 9,
        Challenge = 10,
    };

    // Null: no waves (zombies come from vases and cards only); Norm: waves; HammerZombie: whack-a-zombie.
    enum class E_MonsterMode { Null = 0, Norm = 1, HammerZombie = 2 };

    // Null: no seed bank; Norm: chooser and bank, paid with sun; ConveyorBelt: cards on a belt, no
    // choosing, no falling sun; Coin: cards bought with coins; MultiPlayer: a plant and a zombie bank.
    enum class E_CardMode { Null = 0, Norm = 1, ConveyorBelt = 2, Coin = 3, MultiPlayer = 4 };

    // Null: no vases; Weight: a vase on every cell of the vase columns, drawn by weight; Fixd: given
    // numbers of vases of each content on random cells of the vase columns.
    enum class E_PotMode { Null = 0, Weight = 1, Fixd = 2 };

    static constexpr std::string_view kBackgroundFolder = "assets/image/background";
    static constexpr std::string_view kMusicFolder = "assets/audio/BGM";

    // The image of a background (GameBgTextureMap), a file of kBackgroundFolder.
    static std::string_view game_bg_texture(GameBg bg);
    // The music file of a track (GameBGMMap), a file of kMusicFolder.
    static std::string_view game_bgm_file(GameBGM bgm);
};

}  // namespace lk::game

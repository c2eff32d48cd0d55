#pragma once
// The kinds of characters: which side a character is on, every plant and zombie kind, the slots of a
// lawn cell and the kinds of lane. Kinds are stored by number in every file the game writes or ships,
// so these numbers are a file format: never renumber. The number inside a kind's name is not always its
// value (P060GoldGloom is 59, Z029Armored is 28, the boss Z026Zombieboss is 30).
#include <array>
#include <cstddef>
#include <cstdint>

namespace lk::game {

enum class CharacterType { Null = 0, Plant = 1, Zombie = 2 };

enum class PlantType : int32_t {
    Null = 0,
    P001PeaShooterSingle = 1,
    P002SunFlower = 2,
    P003CherryBomb = 3,
    P004WallNut = 4,
    P005PotatoMine = 5,
    P006SnowPea = 6,
    P007Chomper = 7,
    P008PeaShooterDouble = 8,
    P009PuffShroom = 9,
    P010SunShroom = 10,
    P011FumeShroom = 11,
    P012GraveBuster = 12,
    P013HypnoShroom = 13,
    P014ScaredyShroom = 14,
    P015IceShroom = 15,
    P016DoomShroom = 16,
    P017LilyPad = 17,
    P018Squash = 18,
    P019ThreePeater = 19,
    P020TangleKelp = 20,
    P021Jalapeno = 21,
    P022Caltrop = 22,
    P023TorchWood = 23,
    P024TallNut = 24,
    P025SeaShroom = 25,
    P026Plantern = 26,
    P027Cactus = 27,
    P028Blover = 28,
    P029SplitPea = 29,
    P030StarFruit = 30,
    P031Pumpkin = 31,
    P032MagnetShroom = 32,
    P033CabbagePult = 33,
    P034FlowerPot = 34,
    P035CornPult = 35,
    P036CoffeeBean = 36,
    P037Garlic = 37,
    P038UmbrellaLeaf = 38,
    P039MariGold = 39,
    P040MelonPult = 40,
    P041GatlingPea = 41,
    P042TwinSunFlower = 42,
    P043GloomShroom = 43,
    P044Cattail = 44,
    P045WinterMelon = 45,
    P046GoldMagnet = 46,
    P047SpikeRock = 47,
    P048CobCannon = 48,
    P049PeaShooterDoubleReverse = 49,
    P050Sunbean = 50,
    P051Mango = 51,
    P052Cranberry = 52,
    P053Lava = 53,
    P054Coriander = 54,
    P055Grass = 55,
    P056mint = 56,
    P057PassionFruit = 57,
    P058Litch = 58,
    P060GoldGloom = 59,
    P061BonkChoy = 60,
    P062BraveMushroom = 61,
    P066Banana = 62,
    P063SnowQueenPea = 63,
    P064SnowFumeShroom = 64,
    P065SuperChomper = 65,
    P999Imitater = 999,
    P1000Sprout = 1000,
    P1001WallNutBowling = 1001,
    P1002WallNutBowlingBomb = 1002,
    P1003WallNutBowlingBig = 1003,
};

enum class ZombieType : int32_t {
    Null = 0,
    Z001Norm = 1,
    Z002Flag = 2,
    Z003Cone = 3,
    Z004PoleVaulter = 4,
    Z005Bucket = 5,
    Z006Paper = 6,
    Z007ScreenDoor = 7,
    Z008Football = 8,
    Z009Tivvet = 9,
    Z010Dancer = 10,
    Z011Duckytube = 11,
    Z012Snorkle = 12,
    Z013Glissor = 13,
    Z014Bobsled = 14,
    Z015Dolphinrider = 15,
    Z016Jackbox = 16,
    Z017Balloon = 17,
    Z018Digger = 18,
    Z019Pogo = 19,
    Z020Yeti = 20,
    Z021Bungi = 21,
    Z022Ladder = 22,
    Z023Catapult = 23,
    Z024Gargantuar = 24,
    Z025Imp = 25,
    Z026ConePainter = 26,
    Z027BucketPainter = 27,
    Z029Armored = 28,
    Z028AngryGargantuar = 29,
    Z026Zombieboss = 30,
    Z030Gourmet = 31,
    Z032VacuumSweeper = 32,
    Z033SpiderImp = 33,
    Z035ArmyGargantuar = 34,
    Z036Trashcan = 35,
    Z037BlackFootball = 36,
    Z038Brick = 37,
    Z039WaterPot = 38,
    Z040GigaImp = 39,
    Z1001BobsledSingle = 1001,
    Z1002SpiderImp = 1002,
};

// The slot of a lawn cell that a plant takes; Down is the ground-level slot (lily pad, flower pot) that
// carries Norm and Shell, Imitater only holds the imitater seed.
enum class PlacePlantInCell { Norm = 0, Shell = 1, Down = 2, Float = 3, Imitater = 4, WaterPot = 5 };

// The lanes a zombie kind can walk, and the lanes a battle scene offers.
enum class ZombieRowType { Land = 0, Pool = 1, Both = 2 };

// Every member in declaration order, Null first. Declaration order is number order: the numbers run
// without gaps up to the last ordinary kind, then come the mini-game kinds.
inline constexpr std::array<PlantType, 71> kAllPlantTypes = [] {
    std::array<PlantType, 71> kinds{};
    for (int v = 0; v <= 65; ++v)
        kinds[size_t(v)] = static_cast<PlantType>(v);
    for (int v = 999; v <= 1003; ++v)
        kinds[size_t(66 + v - 999)] = static_cast<PlantType>(v);
    return kinds;
}();

inline constexpr std::array<ZombieType, 42> kAllZombieTypes = [] {
    std::array<ZombieType, 42> kinds{};
    for (int v = 0; v <= 39; ++v)
        kinds[size_t(v)] = static_cast<ZombieType>(v);
    kinds[40] = ZombieType::Z1001BobsledSingle;
    kinds[41] = ZombieType::Z1002SpiderImp;
    return kinds;
}();

}  // namespace lk::game

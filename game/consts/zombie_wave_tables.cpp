/*
 * Holds the numbers of wave composition and looks up a zombie kind's row by a plain scan. The
 * header's has_power goes through find too, so a row in kEntries is what admits a kind to waves.
 * The tables are constants, so a returned row pointer stays valid.
 */
#include "game/consts/zombie_wave_tables.h"

namespace lk::game {

using Z = ZombieType;

// Rows do not follow the kind numbers: Z028AngryGargantuar (29) stands before Z029Armored (28),
// and Z011Duckytube is left out, so a number cannot serve as an index. Keep the size equal to the
// rows: a spare element would be zero-filled, and find(Null) would return it.
const std::array<ZombieWaveTables::Entry, 36> ZombieWaveTables::kEntries = {{
    {Z::Z001Norm, 1, 4000, 1},
    {Z::Z002Flag, 1, 0, 1},
    {Z::Z003Cone, 2, 4000, 1},
    {Z::Z004PoleVaulter, 2, 2000, 2},
    {Z::Z005Bucket, 4, 3000, 1},
    {Z::Z006Paper, 2, 1000, 1},
    {Z::Z007ScreenDoor, 4, 3500, 2},
    {Z::Z008Football, 7, 2000, 2},
    {Z::Z009Tivvet, 5, 1000, 2},
    {Z::Z010Dancer, 1, 4000, 0},
    {Z::Z012Snorkle, 3, 2000, 3},
    {Z::Z013Glissor, 7, 2000, 3},
    {Z::Z014Bobsled, 4, 1000, 3},
    {Z::Z015Dolphinrider, 3, 1500, 3},
    {Z::Z016Jackbox, 3, 1000, 3},
    {Z::Z017Balloon, 2, 2000, 3},
    {Z::Z018Digger, 4, 1000, 3},
    {Z::Z019Pogo, 4, 1000, 3},
    {Z::Z020Yeti, 4, 200, 3},
    {Z::Z021Bungi, 3, 1000, 3},
    {Z::Z022Ladder, 4, 1000, 3},
    {Z::Z023Catapult, 5, 1500, 3},
    {Z::Z024Gargantuar, 10, 1500, 4},
    {Z::Z025Imp, 1, 0, 1},
    {Z::Z026ConePainter, 2, 4000, 1},
    {Z::Z027BucketPainter, 4, 3000, 1},
    {Z::Z028AngryGargantuar, 20, 6000, 4},
    {Z::Z029Armored, 5, 2500, 2},
    {Z::Z030Gourmet, 3, 4000, 1},
    {Z::Z032VacuumSweeper, 3, 1000, 3},
    {Z::Z033SpiderImp, 3, 1500, 3},
    {Z::Z035ArmyGargantuar, 20, 1500, 4},
    {Z::Z036Trashcan, 1, 1000, 1},
    {Z::Z037BlackFootball, 13, 2000, 3},
    {Z::Z038Brick, 2, 3000, 1},
    {Z::Z039WaterPot, 7, 2000, 2},
}};

// The budgets do not rise steadily (8 is followed by 7, 16 by 10), so never sort them.
const std::array<int, 33> ZombieWaveTables::reduce_zombie_list = {1,  2,  2,  3,  3,  3,  4,  5,  5,  5,  8,
                                                                  7,  8,  7,  7,  8,  8,  9,  9,  10, 16, 10,
                                                                  18, 13, 14, 14, 15, 15, 16, 17, 18, 19, 20};

const std::array<int, 29> ZombieWaveTables::banana_chalenge_level_zombie_list = {
    1, 2, 2, 2, 3, 3, 4, 5, 5, 8, 9, 9, 9, 10, 10, 10, 14, 15, 12, 16, 18, 20, 20, 20, 21, 21, 21, 21, 23};

const ZombieWaveTables::Entry* ZombieWaveTables::find(ZombieType kind) {
    for (const Entry& entry : kEntries) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

}  // namespace lk::game

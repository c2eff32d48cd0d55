/*
 * Turns sound keys, armour and projectile kinds, and music keys into the audio files to play. Each
 * list of interchangeable files is a constant array; the key tables and the two switches refer to
 * these arrays, and the key tables are searched through hash indexes built on first use. An
 * unknown key or kind gives an empty result instead of an error, and SoundManager does the
 * reporting. Drum layers are found separately, by comparing bare file names. Nothing here loads or
 * checks a file, so a wrong path shows up only when the sound is played.
 */
#include "game/core/sound_tables.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace lk::game {

namespace {

using TypeBeAttackSFX = SoundManager::TypeBeAttackSFX;
using TypeBulletSFX = SoundManager::TypeBulletSFX;

// The files; a list shared by several keys is one array.
constexpr std::string_view kSplat[] = {"assets/audio/SFX/bullet/splat.ogg",
                                       "assets/audio/SFX/bullet/splat2.ogg",
                                       "assets/audio/SFX/bullet/splat3.ogg"};
// Listed as "Gargantuar" in the character table and as "lowgroan" in the other table. Because the
// effect window goes by file, a groan started through one key can suppress the same file asked for
// through the other.
constexpr std::string_view kLowGroan[] = {"assets/audio/SFX/zombie/lowgroan.ogg",
                                          "assets/audio/SFX/zombie/lowgroan2.ogg"};
// Each play picks one of the two, so with "Throw" alone at most two throws can start in one effect
// window, one per file.
constexpr std::string_view kThrow[] = {"assets/audio/SFX/plant/throw.ogg",
                                       "assets/audio/SFX/plant/throw2.ogg"};
// Reached through "limbs_pop" in both the character and the other table, so callers of either
// method get the same sound.
constexpr std::string_view kLimbsPop[] = {"assets/audio/SFX/zombie/limbs_pop.ogg"};
// Serves both "start" and "awooga" in the other table; changing the file changes both.
constexpr std::string_view kAwooga[] = {"assets/audio/SFX/battle/awooga.ogg"};
// Shared by "boss_spawn" and "boss_head_enter". If both are asked for within one effect window,
// only the first is heard.
constexpr std::string_view kBossSpawn[] = {"assets/audio/SFX/boss/jixie1.ogg"};
constexpr std::string_view kPlastic[] = {"assets/audio/SFX/bullet/plastichit.ogg",
                                         "assets/audio/SFX/bullet/plastichit2.ogg"};
constexpr std::string_view kShield[] = {"assets/audio/SFX/bullet/shieldhit.ogg",
                                        "assets/audio/SFX/bullet/shieldhit2.ogg"};
constexpr std::string_view kPeaFire[] = {"assets/audio/SFX/bullet/firepea.ogg"};
constexpr std::string_view kCorn[] = {"assets/audio/SFX/bullet/kernelpult.ogg",
                                      "assets/audio/SFX/bullet/kernelpult2.ogg"};
constexpr std::string_view kButter[] = {"assets/audio/SFX/bullet/butter.ogg"};
constexpr std::string_view kCabbage[] = {"assets/audio/SFX/bullet/cabbagehit.ogg"};
constexpr std::string_view kMelon[] = {"assets/audio/SFX/bullet/melonimpact.ogg",
                                       "assets/audio/SFX/bullet/melonimpact2.ogg"};
// The projectile kind Grass uses these files. kGrass further down is a different sound, played by
// the key "grass" of the other table.
constexpr std::string_view kLeaf[] = {"assets/audio/SFX/bullet/leaf.ogg",
                                      "assets/audio/SFX/bullet/leaf2.ogg"};
// The kHit arrays hold impact sounds chosen by projectile kind. Similar names without Hit, such as
// kPuff and kFume, belong to keys of the character table, so mixing up kHitPuff and kPuff would
// compile and play the wrong sound.
constexpr std::string_view kHitPeaSnow[] = {"assets/audio/SFX/bullet/snowpeahit.ogg",
                                            "assets/audio/SFX/bullet/snowpeahit2.ogg"};
constexpr std::string_view kHitPuff[] = {"assets/audio/SFX/bullet/puffhit.ogg",
                                         "assets/audio/SFX/bullet/puffhit2.ogg"};
constexpr std::string_view kHitFume[] = {"assets/audio/SFX/bullet/fumehit.ogg"};
constexpr std::string_view kHitPuffLongTime[] = {"assets/audio/SFX/bullet/longpuffhit.ogg"};
constexpr std::string_view kHitCactus[] = {"assets/audio/SFX/bullet/spikehit.ogg",
                                           "assets/audio/SFX/bullet/spikehit2.ogg"};
constexpr std::string_view kHitStar[] = {"assets/audio/SFX/bullet/starhit.ogg",
                                         "assets/audio/SFX/bullet/starhit2.ogg"};
constexpr std::string_view kHitBravePuff[] = {"assets/audio/SFX/bullet/bravepuffhit.ogg"};
constexpr std::string_view kHitSnowQueen[] = {"assets/audio/SFX/bullet/snowqueenhit.ogg"};
constexpr std::string_view kHitPassionFruit[] = {"assets/audio/SFX/bullet/passionfruithit.ogg"};
constexpr std::string_view kHitSnowFume[] = {"assets/audio/SFX/bullet/snowfumehit.ogg"};
constexpr std::string_view kHitGloomFume[] = {"assets/audio/SFX/bullet/gloomhit.ogg"};
constexpr std::string_view kBowling[] = {"assets/audio/SFX/bullet/bowling.ogg"};
constexpr std::string_view kBowlingBomb[] = {"assets/audio/SFX/bullet/bowlingbomb.ogg"};
// Only the first file of kThrow, for callers that want no variation. It shares that file's place
// in the effect window: if "Throw" has just picked throw.ogg, a "Throw1" in the same window is
// dropped, while after throw2.ogg it still plays.
constexpr std::string_view kThrow1[] = {"assets/audio/SFX/plant/throw.ogg"};
constexpr std::string_view kPuff[] = {"assets/audio/SFX/plant/puff.ogg"};
constexpr std::string_view kCherryBomb[] = {"assets/audio/SFX/plant/cherrybomb.ogg"};
constexpr std::string_view kPotatoMine[] = {"assets/audio/SFX/plant/potato_mine.ogg"};
constexpr std::string_view kBigChomp[] = {"assets/audio/SFX/plant/bigchomp.ogg"};
constexpr std::string_view kPlantGrow[] = {"assets/audio/SFX/plant/plantgrow.ogg"};
constexpr std::string_view kFume[] = {"assets/audio/SFX/plant/fume.ogg"};
constexpr std::string_view kGraveBusterChomp[] = {"assets/audio/SFX/plant/gravebusterchomp.ogg"};
constexpr std::string_view kMindControlled[] = {"assets/audio/SFX/plant/mindcontrolled.ogg"};
constexpr std::string_view kFrozen[] = {"assets/audio/SFX/plant/frozen.ogg"};
constexpr std::string_view kDoomShroom[] = {"assets/audio/SFX/plant/doomshroom.ogg"};
constexpr std::string_view kSquashHmm[] = {"assets/audio/SFX/plant/squash_hmm.ogg",
                                           "assets/audio/SFX/plant/squash_hmm2.ogg"};
constexpr std::string_view kJalapeno[] = {"assets/audio/SFX/plant/jalapeno.ogg"};
constexpr std::string_view kBlover[] = {"assets/audio/SFX/plant/blover.ogg"};
constexpr std::string_view kMagnetshroom[] = {"assets/audio/SFX/plant/magnetshroom.ogg"};
constexpr std::string_view kCoblaunch[] = {"assets/audio/SFX/plant/coblaunch.ogg"};
// Three variants under the key "Chomp"; "BigChomp" is a separate key with its own single file, not
// a fourth variant.
constexpr std::string_view kChomp[] = {"assets/audio/SFX/plant/chomp.ogg",
                                       "assets/audio/SFX/plant/chomp2.ogg",
                                       "assets/audio/SFX/plant/chomp3.ogg"};
constexpr std::string_view kShoop[] = {"assets/audio/SFX/plant/shoop.ogg"};
constexpr std::string_view kYuck[] = {"assets/audio/SFX/zombie/yuck.ogg",
                                      "assets/audio/SFX/zombie/yuck2.ogg"};
constexpr std::string_view kPolevault[] = {"assets/audio/SFX/zombie/polevault.ogg"};
constexpr std::string_view kRarrgh[] = {"assets/audio/SFX/zombie/rarrgh.ogg",
                                        "assets/audio/SFX/zombie/rarrgh2.ogg"};
constexpr std::string_view kRip[] = {"assets/audio/SFX/zombie/rip.ogg"};
constexpr std::string_view kDancer[] = {"assets/audio/SFX/zombie/dancer.ogg"};
constexpr std::string_view kGlissor[] = {"assets/audio/SFX/zombie/glissor.ogg"};
constexpr std::string_view kExplosion[] = {"assets/audio/SFX/zombie/explosion.ogg"};
constexpr std::string_view kDolphinAppears[] = {"assets/audio/SFX/zombie/dolphin_appears.ogg"};
constexpr std::string_view kDolphinBeforeJumping[] = {"assets/audio/SFX/zombie/dolphin_before_jumping.ogg"};
constexpr std::string_view kJackinthebox[] = {"assets/audio/SFX/zombie/jackinthebox.ogg"};
// The key in the table is "jack_suprise" while the files are spelled "jack_surprise". Callers must
// use the key exactly as the table has it, since the lookup compares whole strings.
constexpr std::string_view kJackSuprise[] = {"assets/audio/SFX/zombie/jack_surprise.ogg",
                                             "assets/audio/SFX/zombie/jack_surprise2.ogg"};
constexpr std::string_view kBoing[] = {"assets/audio/SFX/zombie/boing.ogg"};
constexpr std::string_view kBallooninflate[] = {"assets/audio/SFX/zombie/ballooninflate.ogg"};
constexpr std::string_view kBalloonPop[] = {"assets/audio/SFX/zombie/balloon_pop.ogg"};
constexpr std::string_view kDiggerZombie[] = {"assets/audio/SFX/zombie/digger_zombie.ogg"};
constexpr std::string_view kPogoZombie[] = {"assets/audio/SFX/zombie/pogo_zombie.ogg"};
constexpr std::string_view kBungeeScream[] = {"assets/audio/SFX/zombie/bungee_scream.ogg",
                                              "assets/audio/SFX/zombie/bungee_scream2.ogg",
                                              "assets/audio/SFX/zombie/bungee_scream3.ogg"};
constexpr std::string_view kLadderZombie[] = {"assets/audio/SFX/zombie/ladder_zombie.ogg"};
constexpr std::string_view kBasketball[] = {"assets/audio/SFX/zombie/basketball.ogg"};
constexpr std::string_view kGargantuarThump[] = {"assets/audio/SFX/zombie/gargantuar_thump.ogg"};
constexpr std::string_view kGargantudeath[] = {"assets/audio/SFX/zombie/gargantudeath.ogg"};
constexpr std::string_view kImp[] = {"assets/audio/SFX/zombie/imp.ogg", "assets/audio/SFX/zombie/imp2.ogg"};
constexpr std::string_view kBossEnter[] = {"assets/audio/SFX/boss/cai.ogg"};
// Some boss sounds lie in assets/audio/sounds and not below assets/audio/SFX. Every array holds
// full paths, so a list may point to any folder and no common prefix can be assumed.
constexpr std::string_view kBossDeath[] = {"assets/audio/sounds/bossexplosion.ogg"};
constexpr std::string_view kBossHeadLeave[] = {"assets/audio/SFX/boss/jixie2.ogg"};
constexpr std::string_view kBossAttack[] = {"assets/audio/sounds/bossboulderattack.ogg"};
constexpr std::string_view kBossStomp[] = {"assets/audio/SFX/boss/stomp1.ogg"};
constexpr std::string_view kBossRv[] = {"assets/audio/sounds/RVthrow.ogg"};
// Voice lines are played by play_crazy_ulbo_SFX on a player of their own, so the effect window
// does not limit them: the same file may be picked twice in a row and starts again each time.
constexpr std::string_view kCrazyulboshort[] = {"assets/audio/SFX/crazy_ulbo/crazyulboshort.ogg",
                                                "assets/audio/SFX/crazy_ulbo/crazyulboshort2.ogg",
                                                "assets/audio/SFX/crazy_ulbo/crazyulboshort3.ogg"};
constexpr std::string_view kCrazyulbolong[] = {"assets/audio/SFX/crazy_ulbo/crazyulbolong.ogg",
                                               "assets/audio/SFX/crazy_ulbo/crazyulbolong2.ogg",
                                               "assets/audio/SFX/crazy_ulbo/crazyulbolong3.ogg"};
constexpr std::string_view kCrazyulboextralong[] = {"assets/audio/SFX/crazy_ulbo/crazyulboextralong.ogg",
                                                    "assets/audio/SFX/crazy_ulbo/crazyulboextralong2.ogg",
                                                    "assets/audio/SFX/crazy_ulbo/crazyulboextralong3.ogg"};
constexpr std::string_view kCrazyulbocrazy[] = {"assets/audio/SFX/crazy_ulbo/crazyulbocrazy.ogg"};
constexpr std::string_view kCrazyulboscream[] = {"assets/audio/SFX/crazy_ulbo/crazyulboscream.ogg",
                                                 "assets/audio/SFX/crazy_ulbo/crazyulboscream2.ogg"};
constexpr std::string_view kGravebutton[] = {"assets/audio/SFX/ui/gravebutton.ogg"};
constexpr std::string_view kBleep[] = {"assets/audio/SFX/ui/bleep.ogg"};
constexpr std::string_view kTap[] = {"assets/audio/SFX/ui/tap.ogg"};
constexpr std::string_view kButtonclick[] = {"assets/audio/SFX/ui/buttonclick.ogg"};
constexpr std::string_view kPause[] = {"assets/audio/SFX/ui/pause.ogg"};
constexpr std::string_view kPoints[] = {"assets/audio/SFX/ui/points.ogg"};
constexpr std::string_view kCoin[] = {"assets/audio/SFX/item/coin.ogg"};
constexpr std::string_view kChime[] = {"assets/audio/SFX/ui/chime.ogg"};
constexpr std::string_view kBuzzer[] = {"assets/audio/SFX/ui/buzzer.ogg"};
constexpr std::string_view kSeedlift[] = {"assets/audio/SFX/ui/seedlift.ogg"};
constexpr std::string_view kShovel[] = {"assets/audio/SFX/item/shovel.ogg"};
// A key of its own, "tap2", and not a second variant of "tap". Numbered file names elsewhere, such
// as splat2.ogg, are variants within one list, so the array decides and not the file name.
constexpr std::string_view kTap2[] = {"assets/audio/SFX/ui/tap2.ogg"};
constexpr std::string_view kGrass[] = {"assets/audio/SFX/item/grass.ogg"};
constexpr std::string_view kMachine[] = {"assets/audio/SFX/item/machine.ogg"};
// Each groan is picked with a chance of one in six. When one groan has started in the current
// effect window, a second request is dropped only if it picks the same file, again one in six; at
// most six can start before the window empties.
constexpr std::string_view kGroan[] = {
    "assets/audio/SFX/zombie/groan.ogg",  "assets/audio/SFX/zombie/groan2.ogg",
    "assets/audio/SFX/zombie/groan3.ogg", "assets/audio/SFX/zombie/groan4.ogg",
    "assets/audio/SFX/zombie/groan5.ogg", "assets/audio/SFX/zombie/groan6.ogg"};
constexpr std::string_view kPlantern[] = {"assets/audio/SFX/plant/plantern.ogg"};
constexpr std::string_view kZombieFalling[] = {"assets/audio/SFX/zombie/zombie_falling.ogg",
                                               "assets/audio/SFX/zombie/zombie_falling2.ogg"};
constexpr std::string_view kReverseExplosion[] = {"assets/audio/SFX/item/reverse_explosion.ogg"};
constexpr std::string_view kSiren[] = {"assets/audio/SFX/battle/siren.ogg"};
constexpr std::string_view kFinalwave[] = {"assets/audio/SFX/battle/finalwave.ogg"};
constexpr std::string_view kHugewave[] = {"assets/audio/SFX/battle/hugewave.ogg"};
// This and kWinmusic are played as effects, through the pool and on the SFX bus. Starting them
// does not stop the track of play_bgm, and the music volume does not change them.
constexpr std::string_view kLosemusic[] = {"assets/audio/SFX/battle/losemusic.ogg"};
constexpr std::string_view kReadysetplant[] = {"assets/audio/SFX/battle/readysetplant.ogg"};
constexpr std::string_view kScream[] = {"assets/audio/SFX/battle/scream.ogg"};
constexpr std::string_view kWinmusic[] = {"assets/audio/SFX/battle/winmusic.ogg"};
constexpr std::string_view kGravestoneRumble[] = {"assets/audio/SFX/item/gravestone_rumble.ogg"};
// plant1 and plant2 are separate keys, so the caller decides which one is heard; in a shared list
// the choice would be random.
constexpr std::string_view kPlant1[] = {"assets/audio/SFX/plant/plant1.ogg"};
constexpr std::string_view kPlant2[] = {"assets/audio/SFX/plant/plant2.ogg"};
constexpr std::string_view kPlantWater[] = {"assets/audio/SFX/plant/plant_water.ogg"};
constexpr std::string_view kZombieEnteringWater[] = {"assets/audio/SFX/zombie/zombie_entering_water.ogg"};
constexpr std::string_view kLawnmower[] = {"assets/audio/SFX/item/lawnmower.ogg"};
constexpr std::string_view kPoolCleaner[] = {"assets/audio/SFX/item/pool_cleaner.ogg"};
constexpr std::string_view kSwing[] = {"assets/audio/SFX/item/swing.ogg"};
constexpr std::string_view kBonk[] = {"assets/audio/SFX/item/bonk.ogg"};
constexpr std::string_view kPrize[] = {"assets/audio/SFX/item/prize.ogg"};
constexpr std::string_view kDirtRise[] = {"assets/audio/SFX/item/dirt_rise.ogg"};
constexpr std::string_view kVaseBreaking[] = {"assets/audio/SFX/item/vase_breaking.ogg"};
constexpr std::string_view kGulp[] = {"assets/audio/SFX/item/gulp.ogg"};
constexpr std::string_view kWatering[] = {"assets/audio/SFX/item/watering.ogg"};
constexpr std::string_view kFertilizer[] = {"assets/audio/SFX/item/fertilizer.ogg"};
constexpr std::string_view kBugspray[] = {"assets/audio/SFX/item/bugspray.ogg"};
constexpr std::string_view kPhonograph[] = {"assets/audio/SFX/item/phonograph.ogg"};
constexpr std::string_view kWakeup[] = {"assets/audio/SFX/item/wakeup.ogg"};
// Keys are case-sensitive and follow no single style: "Throw" and "blover" are both right, "throw"
// and "Blover" find nothing. A new sound needs an array above and a row here. The row refers to
// its array without copying the paths, which is why the arrays are constants that last as long as
// the program.
constexpr SoundTables::Entry kCharacter[] = {
    {"Gargantuar", kLowGroan},
    {"Throw", kThrow},
    {"Throw1", kThrow1},
    {"Puff", kPuff},
    {"CherryBomb", kCherryBomb},
    {"PotatoMine", kPotatoMine},
    {"BigChomp", kBigChomp},
    {"PlantGrow", kPlantGrow},
    {"Fume", kFume},
    {"GraveBusterChomp", kGraveBusterChomp},
    {"MindControlled", kMindControlled},
    {"Frozen", kFrozen},
    {"DoomShroom", kDoomShroom},
    {"SquashHmm", kSquashHmm},
    {"Jalapeno", kJalapeno},
    {"blover", kBlover},
    {"magnetshroom", kMagnetshroom},
    {"coblaunch", kCoblaunch},
    {"limbs_pop", kLimbsPop},
    {"Chomp", kChomp},
    {"Shoop", kShoop},
    {"yuck", kYuck},
    {"Polevault", kPolevault},
    {"Rarrgh", kRarrgh},
    {"Rip", kRip},
    {"Dancer", kDancer},
    {"glissor", kGlissor},
    {"explosion", kExplosion},
    {"dolphin_appears", kDolphinAppears},
    {"dolphin_before_jumping", kDolphinBeforeJumping},
    {"jackinthebox", kJackinthebox},
    {"jack_suprise", kJackSuprise},
    {"boing", kBoing},
    {"ballooninflate", kBallooninflate},
    {"balloon_pop", kBalloonPop},
    {"digger_zombie", kDiggerZombie},
    {"pogo_zombie", kPogoZombie},
    {"bungee_scream", kBungeeScream},
    {"ladder_zombie", kLadderZombie},
    {"basketball", kBasketball},
    {"gargantuar_thump", kGargantuarThump},
    {"gargantudeath", kGargantudeath},
    {"imp", kImp},
    {"boss_enter", kBossEnter},
    {"boss_death", kBossDeath},
    {"boss_spawn", kBossSpawn},
    {"boss_head_enter", kBossSpawn},
    {"boss_head_leave", kBossHeadLeave},
    {"boss_attack", kBossAttack},
    {"boss_stomp", kBossStomp},
    {"boss_rv", kBossRv},
};
// Kept apart from the other tables because these files go to the voice player and not to the pool.
// A key from here passed to play_character_SFX or play_other_SFX is not found and is reported.
constexpr SoundTables::Entry kCrazyUlbo[] = {
    {"crazyulboshort", kCrazyulboshort},         {"crazyulbolong", kCrazyulbolong},
    {"crazyulboextralong", kCrazyulboextralong}, {"crazyulbocrazy", kCrazyulbocrazy},
    {"crazyulboscream", kCrazyulboscream},
};
// SoundManager's menu wiring uses "bleep", "tap", "gravebutton" and "buttonclick" from this table
// by literal name. Renaming one of these rows would still compile, but the wired buttons would
// then report a missing sound when used.
constexpr SoundTables::Entry kOther[] = {
    {"gravebutton", kGravebutton},
    {"bleep", kBleep},
    {"tap", kTap},
    {"buttonclick", kButtonclick},
    {"pause", kPause},
    {"points", kPoints},
    {"coin", kCoin},
    {"chime", kChime},
    {"buzzer", kBuzzer},
    {"seedlift", kSeedlift},
    {"shovel", kShovel},
    {"tap2", kTap2},
    {"lowgroan", kLowGroan},
    {"grass", kGrass},
    {"machine", kMachine},
    {"groan", kGroan},
    {"plantern", kPlantern},
    {"zombie_falling", kZombieFalling},
    {"limbs_pop", kLimbsPop},
    {"reverse_explosion", kReverseExplosion},
    {"start", kAwooga},
    {"siren", kSiren},
    {"awooga", kAwooga},
    {"finalwave", kFinalwave},
    {"gloom_shroom", kSplat},
    {"hugewave", kHugewave},
    {"losemusic", kLosemusic},
    {"readysetplant", kReadysetplant},
    {"scream", kScream},
    {"winmusic", kWinmusic},
    {"gravestone_rumble", kGravestoneRumble},
    {"plant1", kPlant1},
    {"plant2", kPlant2},
    {"plant_water", kPlantWater},
    {"zombie_entering_water", kZombieEnteringWater},
    {"lawnmower", kLawnmower},
    {"pool_cleaner", kPoolCleaner},
    {"swing", kSwing},
    {"bonk", kBonk},
    {"prize", kPrize},
    {"dirt_rise", kDirtRise},
    {"vase_breaking", kVaseBreaking},
    {"gulp", kGulp},
    {"watering", kWatering},
    {"fertilizer", kFertilizer},
    {"bugspray", kBugspray},
    {"phonograph", kPhonograph},
    {"wakeup", kWakeup},
};

// Each row pairs a music file with its drum stem. The music name must match the real file name up
// to the extension, including spaces, as in "basement _MP3.mp3". The drum name is used whole,
// extension included. A track without a row simply plays without drums.
constexpr SoundTables::DrumTrack kDrumTracks[] = {
    {"Day.mp3", "Day-Drum.mp3"},
    {"泳池.mp3", "泳池鼓点.mp3"},
    {"浓雾.mp3", "浓雾鼓点.mp3"},
    {"屋顶.mp3", "屋顶鼓点.mp3"},
    {"basement _MP3.mp3", "basement 2.mp3"},
    {"front_night.mp3", "front_night-Drum.mp3"},
};

using Index = std::unordered_map<std::string_view, SoundTables::Files>;

// Builds the hash index of one table. emplace keeps the entry already there, so if a key were
// listed twice, the first row would win and the later one would be ignored without a message. The
// index keys are views of the table's string literals, which outlive the index.
Index index_of(std::span<const SoundTables::Entry> entries) {
    Index index;
    for (const SoundTables::Entry& e : entries)
        index.emplace(e.key, e.files);
    return index;
}

// The index is const, so a missing key is not added, as operator[] would do. The empty result is
// what callers test for, so a row with an empty file list would look the same as no row.
SoundTables::Files find(const Index& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? SoundTables::Files() : found->second;
}

std::string stem(std::string_view file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace

// The switch names each kind and has no default, so compilers that check enum switches can point
// out a newly added kind that lacks a sound here.
SoundTables::Files SoundTables::be_attack(TypeBeAttackSFX type) {
    switch (type) {
        case TypeBeAttackSFX::Plastic:
            return kPlastic;
        case TypeBeAttackSFX::Shield:
            return kShield;
        case TypeBeAttackSFX::Null:
            break;
    }
    // Null and values outside the enum end here with an empty list, which play_entry reports
    // instead of picking from it.
    return {};
}

// Chosen by a switch and not by indexing an array, because the kinds are not consecutive: they run
// up to 18 and then continue at 1001 and 1002.
SoundTables::Files SoundTables::bullet(TypeBulletSFX type) {
    switch (type) {
        case TypeBulletSFX::Pea:
            // These three files are also the list of "gloom_shroom" in the other table. However
            // many peas hit, at most three splats start in one effect window, and that key uses up
            // the same three places.
            return kSplat;
        case TypeBulletSFX::PeaFire:
            return kPeaFire;
        case TypeBulletSFX::Corn:
            return kCorn;
        case TypeBulletSFX::Butter:
            return kButter;
        case TypeBulletSFX::Melon:
            return kMelon;
        case TypeBulletSFX::Grass:
            // Goes to the leaf files; kGrass is the sound of a key in the other table.
            return kLeaf;
        case TypeBulletSFX::PeaSnow:
            return kHitPeaSnow;
        case TypeBulletSFX::Puff:
            return kHitPuff;
        case TypeBulletSFX::Fume:
            return kHitFume;
        case TypeBulletSFX::PuffLongTime:
            return kHitPuffLongTime;
        case TypeBulletSFX::Cactus:
            return kHitCactus;
        case TypeBulletSFX::Star:
            return kHitStar;
        case TypeBulletSFX::BravePuff:
            return kHitBravePuff;
        case TypeBulletSFX::SnowQueen:
            return kHitSnowQueen;
        case TypeBulletSFX::SnowFume:
            return kHitSnowFume;
        case TypeBulletSFX::GloomFume:
            return kHitGloomFume;
        case TypeBulletSFX::Cabbage:
            return kCabbage;
        case TypeBulletSFX::PassionFruit:
            return kHitPassionFruit;
        case TypeBulletSFX::Bowling:
            return kBowling;
        case TypeBulletSFX::BowlingBomb:
            return kBowlingBomb;
        case TypeBulletSFX::Null:
            break;
    }
    // Null and unknown values give an empty list, as for armour hits.
    return {};
}

SoundTables::Files SoundTables::character(std::string_view key) {
    // Built on the first call and kept until the program ends. C++ makes the initialisation of a
    // local static run once even if several threads arrive together, and later calls only read the
    // index.
    static const Index index = index_of(kCharacter);
    return find(index, key);
}

// Searches this table alone. A key that exists only in the character table, such as "Chomp", comes
// back empty here.
SoundTables::Files SoundTables::other(std::string_view key) {
    static const Index index = index_of(kOther);
    return find(index, key);
}

// Gives all variants of a voice line; the caller picks one, so a key like "crazyulboshort" may
// sound different on each call.
SoundTables::Files SoundTables::crazy_ulbo(std::string_view key) {
    static const Index index = index_of(kCrazyUlbo);
    return find(index, key);
}

std::string SoundTables::drum_track(std::string_view music_key) {
    const std::string track = stem(music_key);
    for (const DrumTrack& t : kDrumTracks) {
        // The whole stem has to be equal, not just its beginning: "Day-Drum" does not match "Day",
        // so a drum file played as music gets no drum layer itself.
        if (stem(t.music) == track)
            return std::string(kMusicFolder) + std::string(t.drum);
    }
    // No row matched, which also covers an empty key. play_bgm takes the empty string as a track
    // without drums and starts the music alone.
    return {};
}

// Hands out the table itself in written order, for code that needs to go through every row. It
// does not build the index, and a key listed twice would appear twice here, although a lookup
// finds only its first row.
std::span<const SoundTables::Entry> SoundTables::character_entries() {
    return kCharacter;
}

std::span<const SoundTables::Entry> SoundTables::other_entries() {
    return kOther;
}

std::span<const SoundTables::Entry> SoundTables::crazy_ulbo_entries() {
    return kCrazyUlbo;
}

// The rows hold bare file names; drum_track is what puts kMusicFolder in front of the drum file.
std::span<const SoundTables::DrumTrack> SoundTables::drum_tracks() {
    return kDrumTracks;
}

}  // namespace lk::game

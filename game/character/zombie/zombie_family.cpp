/*
 * Fills a ZombieFamily from the keys a kind's entry gives, starting from the defaults in the
 * struct. The map is turned into JSON and handed to one CharacterEntryReader, which checks the key
 * names and then sets the fields by key. Choices written as words go through tables whose
 * positions stand for enumerator values, so a table and its enum have to change together.
 * Thresholds are read before the body changes of the same armour, because their count limits how
 * many changes fit.
 */
#include "game/character/zombie/zombie_family.h"

#include <array>
#include <string>

#include "engine/io/json_io.h"

namespace lk::game {

namespace {

// The key names the entry may use. A field read below needs its name here as well, or an entry
// that uses it has its key treated as unknown; the array size has to grow with the list.
constexpr std::array<std::string_view, 24> kKeys = {"hp_class",
                                                    "max_hp_armor1",
                                                    "armor1_sfx",
                                                    "boundary_value_hp_armor1",
                                                    "body_change_armor1",
                                                    "max_hp_armor2",
                                                    "armor2_sfx",
                                                    "boundary_value_hp_armor2",
                                                    "body_change_armor2",
                                                    "hurt_box_on_attack",
                                                    "x_correct_on_attack",
                                                    "move_speed",
                                                    "move_mode",
                                                    "attack_ray",
                                                    "bite_per_second",
                                                    "bite",
                                                    "iron_type",
                                                    "iron_node",
                                                    "body_change_on_pool",
                                                    "swim_box",
                                                    "body_change_swim",
                                                    "charred",
                                                    "charred_figure",
                                                    "mowed_blast"};
// The position is the value: "Army" stands at index 3 and becomes Bite(3), which is Bite::Army. A
// word inserted in the middle without the same change in the enum would shift the later ones.
constexpr std::array<std::string_view, 6> kBites = {"Norm", "Gourmet", "Gargantuar",
                                                    "Army", "Ladder",  "Glissor"};
constexpr std::array<std::string_view, 4> kIronTypes = {"Null", "IronArmor1", "IronArmor2", "IronItem"};
constexpr std::array<std::string_view, 2> kHpClasses = {"HpComponentZombie", "Z028Armored"};
// Index 1, "Speed", is the one read compares with to set move_by_speed.
constexpr std::array<std::string_view, 2> kMoveModes = {"Ground", "Speed"};
constexpr std::array<std::string_view, 3> kSwimBoxes = {"Plain", "Norm", "Snorkle"};
constexpr std::array<std::string_view, 4> kCharreds = {"BlackAnim", "ZombieNorm", "ZombieBobsled", "Sweep"};
constexpr int kArmourStages = 3;  // the stage component's default armour thresholds

// The change count an armour's thresholds leave room for.
size_t change_room(const std::vector<int>& thresholds) {
    // Two thresholds leave room for two changes. An empty list means the component's own stages
    // apply, so it leaves room for three, not none.
    return thresholds.empty() ? kArmourStages : thresholds.size();
}

}  // namespace

ZombieFamily ZombieFamily::read(const VariantMap& numbers, ZombieType kind) {
    ZombieFamily family;
    // A kind with no numbers gets the struct's defaults, and no reader is built.
    if (numbers.empty())
        return family;
    const nlohmann::json object = variant_to_json(Variant(numbers));
    const CharacterEntryReader entry(
        object, "zombie kind " + std::to_string(int(kind)) + ": families: " + std::string(kName));
    constexpr int kMax = CharacterEntryReader::kMaxHitPoints;
    entry.unknown_keys(kKeys);
    // The choice works on a plain int, so the enum's default goes in as its number and the result
    // is cast back. A key that sets nothing therefore gives the same default again. The other
    // choices below follow this pattern.
    int hp_class = int(family.hp_class);
    entry.choice("hp_class", hp_class, kHpClasses);
    family.hp_class = HpClass(hp_class);
    entry.integer("max_hp_armor1", family.max_hp_armor1, 0, kMax);
    entry.sfx("armor1_sfx", family.armor1_sfx);
    entry.thresholds("boundary_value_hp_armor1", family.boundary_value_hp_armor1);
    // Has to follow the thresholds: read earlier, the list would still be empty and the room would
    // be three whatever the entry says.
    entry.changes("body_change_armor1", family.body_change_armor1,
                  change_room(family.boundary_value_hp_armor1));
    entry.integer("max_hp_armor2", family.max_hp_armor2, 0, kMax);
    entry.sfx("armor2_sfx", family.armor2_sfx);
    entry.thresholds("boundary_value_hp_armor2", family.boundary_value_hp_armor2);
    entry.changes("body_change_armor2", family.body_change_armor2,
                  change_room(family.boundary_value_hp_armor2));
    entry.real("move_speed", family.move_speed, 0.0, 1000.0);
    int move_mode = family.move_by_speed ? 1 : 0;
    entry.choice("move_mode", move_mode, kMoveModes);
    family.move_by_speed = move_mode == 1;
    entry.box("attack_ray", family.attack_ray);
    // The hit-point ceiling bounds the bite as well.
    entry.integer("bite_per_second", family.bite_per_second, 0, kMax);
    int bite = int(family.bite);
    entry.choice("bite", bite, kBites);
    family.bite = Bite(bite);
    int iron = int(family.iron_type);
    entry.choice("iron_type", iron, kIronTypes);
    family.iron_type = Iron(iron);
    entry.text("iron_node", family.iron_node);
    // The reader fills a list while the field holds one change, so a list with room for one is
    // read and its front taken. When it stays empty the field keeps its default; front on an empty
    // list would be undefined.
    CharacterEntryReader::Changes pool;
    entry.changes("body_change_on_pool", pool, 1);
    if (!pool.empty())
        family.body_change_on_pool = pool.front();
    int swim_box = int(family.swim_box);
    entry.choice("swim_box", swim_box, kSwimBoxes);
    family.swim_box = SwimBox(swim_box);
    CharacterEntryReader::Changes swim;
    entry.changes("body_change_swim", swim, 1);
    if (!swim.empty())
        family.body_change_swim = swim.front();
    entry.box("hurt_box_on_attack", family.hurt_box_on_attack);
    entry.real("x_correct_on_attack", family.x_correct_on_attack, -200.0, 200.0);
    int charred = int(family.charred);
    entry.choice("charred", charred, kCharreds);
    family.charred = Charred(charred);
    entry.text("charred_figure", family.charred_figure);
    entry.boolean("mowed_blast", family.mowed_blast);
    return family;
}

}  // namespace lk::game

#pragma once
// CharacterKindData: the numbers the character scenes leave to each kind, read from the shipped tables
// res/data/characters/plants.json and zombies.json (format in res/data/README.md): hit points with
// their hit sound, stage thresholds and body changes, the random speed range, status bits and detection
// masks, the animation adapter with its origin speed and clips, the hurt boxes, the shadow and named
// sounds; and, under "families", the numbers of each family the kind belongs to (a zombie's armour,
// walk and bite, a shooter's interval), which that family's builder reads. Tuning a kind never needs a
// recompile.
//
// The tables are read once, on first use, and checked key by key: an unknown kind, an unknown key, a
// value of the wrong type or out of range is reported on the error log with the file, the kind and the
// key, and that key keeps its default; a kind without an entry (or a file that cannot be read) takes
// the defaults of its side. Lookups never fail. Game thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/core/variant.h"
#include "game/character/character_entry_reader.h"
#include "game/character/resource_body_change.h"
#include "game/core/character_kinds.h"
#include "game/core/hit_sound.h"

namespace lk::game {

struct CharacterKindEntry {
    using TypeBeAttackSFX = lk::game::TypeBeAttackSFX;
    using Changes = std::vector<Ref<ResourceBodyChange>>;  // as HpStageChangeComponent's

    using Box = CharacterEntryReader::Box;
    enum class AnimAdapter { Player, Norm, Bobsled, Empty, Boss };

    std::string rig;  // resource folder of rig.json and the clips; empty: no parts
    int max_hp = 300;
    TypeBeAttackSFX hp_sfx = TypeBeAttackSFX::Null;
    std::vector<int> boundary_value_hp;  // empty: the stage component's defaults
    Changes body_change;
    Vector2 random_speed_range{0.9, 1.1};
    int init_be_attack_status = 1;
    int can_attack_plant_status = 9;
    int can_attack_zombie_status = 1;
    AnimAdapter anim_adapter = AnimAdapter::Player;
    double anim_origin_speed = 1.0;
    std::map<std::string, std::string, std::less<>> clips;  // the scene's animation name -> clip file
    std::string autoplay;                                   // an animation of `clips`, or none
    Box hurt_box_detection{{0.0, -40.0}, {40.0, 80.0}};
    Box hurt_box_real{{0.0, -40.0}, {40.0, 80.0}};
    Box shadow{{0.0, 0.0}, {50.0, 10.0}};
    std::map<std::string, std::string, std::less<>> sounds;  // a role -> a sound key
    // The numbers of the kind's families (zombie, shooter, producer, ...), each under its family's name,
    // for that family's builder to read and check; the entry itself has no field per family.
    std::map<std::string, VariantMap, std::less<>> families;

    // The family's numbers; empty when the entry has none.
    const VariantMap& family(std::string_view name) const;
};

class CharacterKindData {
  public:
    static constexpr std::string_view kPlantFile = "data/characters/plants.json";
    static constexpr std::string_view kZombieFile = "data/characters/zombies.json";

    // The shipped tables, read on first use.
    static const CharacterKindData& shipped();
    // Reads both tables again (tests that point the resource roots elsewhere).
    static void reload_shipped();

    // The kind's entry, or the defaults of its side.
    const CharacterKindEntry& plant(PlantType kind) const;
    const CharacterKindEntry& zombie(ZombieType kind) const;

    // Reads one table's text; every problem is reported and skipped (see above). `file` names it in
    // the errors.
    void read_plants(std::string_view text, std::string_view file);
    void read_zombies(std::string_view text, std::string_view file);

    static const CharacterKindEntry& default_plant();
    static const CharacterKindEntry& default_zombie();

  private:
    std::map<PlantType, CharacterKindEntry> plants_;
    std::map<ZombieType, CharacterKindEntry> zombies_;
};

}  // namespace lk::game

#pragma once
// ZombieFamily: the numbers every zombie kind has and no plant has, read from the "zombie" family of
// its kind's entry in res/data/characters/zombies.json (keys in res/data/README.md): the hit-point
// class, the two armour layers with their hit sounds, stage thresholds and body changes, the walk, the
// bite and its ray, the box that moves forward while eating, its burnt look and its end under a mower. The
// zombie scene builder reads them (CharacterSceneBuilder::build_zombie); a bad key is reported with the kind
// and keeps its default.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/character/character_entry_reader.h"
#include "game/core/character_kinds.h"
#include "game/core/hit_sound.h"

namespace lk::game {

struct ZombieFamily {
    using Box = CharacterEntryReader::Box;
    using Changes = CharacterEntryReader::Changes;

    static constexpr std::string_view kName = "zombie";  // its key under "families"

    enum class HpClass { Zombie, Armored };  // HpComponentZombie, Z028Armored
    // AttackComponentZombieNorm, AttackComponentZombieGourmet, AttackComponentZombieGargantuar,
    // AttackComponentZombieArmy, AttackComponentZombieLadder, AttackComponentZombieGlissor
    enum class Bite { Norm, Gourmet, Gargantuar, Army, Ladder, Glissor };
    enum class Iron { Null, IronArmor1, IronArmor2, IronItem };  // as Zombie000Base::IronType
    // SwimBoxComponent, SwimBoxComponentNorm, SwimBoxComponentBaseSnorkle
    enum class SwimBox { Plain, Norm, Snorkle };
    // CharredComponentBlackAnim, CharredComponentZombieNorm, CharredComponentZombieBobsled,
    // CharredComponentSweep
    enum class Charred { BlackAnim, ZombieNorm, ZombieBobsled, Sweep };
    static constexpr std::string_view kCharredFigure = "assets/anim/zombie_charred";

    HpClass hp_class = HpClass::Zombie;
    int max_hp_armor1 = 0;
    TypeBeAttackSFX armor1_sfx = TypeBeAttackSFX::Null;
    std::vector<int> boundary_value_hp_armor1;  // empty: the stage component's defaults
    Changes body_change_armor1;
    int max_hp_armor2 = 0;
    TypeBeAttackSFX armor2_sfx = TypeBeAttackSFX::Null;
    std::vector<int> boundary_value_hp_armor2;
    Changes body_change_armor2;
    double move_speed = 20.0;    // pixels per second at product 1, for walking by speed
    bool move_by_speed = false;  // else the walk clips carry the zombie by its ground marker
    Box attack_ray{{-35.0, -60.0}, {30.0, 20.0}};  // where the bite looks for plants
    int bite_per_second = 100;
    Bite bite = Bite::Norm;
    Iron iron_type = Iron::Null;
    std::string iron_node;                        // the iron's picture, from the root
    Ref<ResourceBodyChange> body_change_on_pool;  // paths from the root; a Both kind's pool looks
    SwimBox swim_box = SwimBox::Norm;
    Ref<ResourceBodyChange> body_change_swim;  // paths from the root; shown and hidden while swimming
    Box hurt_box_on_attack{{0.0, -60.0}, {20.0, 110.0}};
    double x_correct_on_attack = -20.0;
    Charred charred = Charred::BlackAnim;        // its burnt look after a bomb that burns
    std::string charred_figure{kCharredFigure};  // the burnt figure's rig and clips
    bool mowed_blast = false;  // a mower blows it apart (ZombieDeathBomb) instead of scattering limbs

    // The kind's numbers; every problem is reported as "zombie kind <n>: families: zombie: <key>: ...".
    static ZombieFamily read(const VariantMap& numbers, ZombieType kind);
};

}  // namespace lk::game

#pragma once
// BulletKindData: the numbers and pictures the projectile scenes leave to each kind, read from the
// shipped table res/data/bullets/bullets.json (format in res/data/README.md): damage, speed, hits,
// damage mode, distance, state sets, the impact sound, the pictures of the projectile, its shadow and
// its hit effect, the attack box, and the numbers of the slowing and splashing kinds.
//
// The table is read once, on first use, and checked key by key like the character tables: a refused
// key is reported with the file, the kind and the key and keeps its default; a kind without an entry
// takes the defaults. Every kind must name its impact sound: an entry without "impact_sfx" is
// reported, and its projectile then makes no sound rather than another kind's. Game thread only.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/core/bullet_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

struct BulletKindEntry {
    enum class Effect { None, Norm, PeaFire };
    enum class Movement { Linear, BravePuff };

    // A box centred at `position` (relative to the projectile's root), `size` wide and high.
    struct Box {
        Vector2 position;
        Vector2 size;
    };

    int attack_value = 20;
    double speed = 300.0;
    int max_attack_num = 1;  // -1: unlimited
    AttackMode bullet_mode = AttackMode::Norm;
    double max_distance = 2000.0;
    bool is_rotate = false;
    bool default_is_activate_lane = true;
    bool trigger_be_attack_sfx = true;
    SoundManager::TypeBulletSFX impact_sfx = SoundManager::TypeBulletSFX::Null;
    int can_attack_plant_status = 1;
    int can_attack_zombie_status = 1;
    bool is_can_up = false;
    std::string picture;        // the body's picture; empty: none
    std::string flame_picture;  // a second body picture the body animation alternates with; empty: none
    std::string shadow_picture = "res://assets/image/bullet/bullet_shadow.svg";
    double shadow_y = 50.0;  // how far below the projectile its shadow lies on the ground
    Box attack_box{{0.0, 0.0}, {16.0, 16.0}};
    Effect effect = Effect::Norm;
    std::string effect_picture;  // the splat of the hit effect
    Movement movement = Movement::Linear;
    double time_be_decelerated = 3.0;  // the snow pea's and the winter melon's slowing
    double butter_time = 4.0;          // how long the butter stops a zombie
    // The splash of the kinds with one.
    bool has_spatter = false;
    int sum_attack_value = 40;
    Vector2 range_attack_value{1.0, 13.0};
    int spatter_lane_up_down = -1;
    Vector2 spatter_size{120.0, 100.0};
};

class BulletKindData {
  public:
    static constexpr std::string_view kFile = "data/bullets/bullets.json";
    // The rolling nuts' scenes, which their plants roll (kinds 1001 to 1003 of the table).
    static constexpr std::string_view kBowlingScene = "scenes/bullet/bullet_1001_bowling";
    static constexpr std::string_view kBowlingBombScene = "scenes/bullet/bullet_1002_bowling_bomb";
    static constexpr std::string_view kBowlingBigScene = "scenes/bullet/bullet_1003_bowling_big";

    // The shipped table, read on first use.
    static const BulletKindData& shipped();

    // The kind's entry, or the defaults.
    const BulletKindEntry& kind(BulletType kind) const;
    bool has(BulletType kind) const { return kinds_.contains(kind); }

    // Reads the table's text; every problem is reported and skipped. `file` names it in the errors.
    void read(std::string_view text, std::string_view file);

  private:
    std::map<BulletType, BulletKindEntry> kinds_;
};

}  // namespace lk::game

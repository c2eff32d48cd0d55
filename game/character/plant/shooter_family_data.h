#pragma once
// ShooterFamilyData: a shooter kind's numbers, read from the "shooter" family of its entry in
// res/data/characters/plants.json (keys in res/data/README.md). Every key is optional; a value of the
// wrong type or out of range is reported with the kind and the key and keeps its default.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "game/core/bullet_registry.h"
#include "game/core/character_kinds.h"

namespace lk::game {

struct ShooterFamilyData {
    // One ray of the detector: a box from `start` along `angle` degrees (0 is ahead, 180 behind),
    // `length` long and `height` across.
    struct Ray {
        double angle = 0.0;
        double length = 800.0;
        double height = 40.0;
        Vector2 start{0.0, -30.0};
    };

    double attack_cd = 1.5;
    BulletType bullet = BulletType::Bullet001Pea;
    std::vector<Ray> rays{Ray{}};
    bool is_lane = true;
    int zombie_status = 1;
    std::string attack_sfx = "Throw";
    Vector2 muzzle{22.0, -42.0};  // where a rig without muzzle markers shoots from
    double fright_length = 0.0;   // the scaredy-shroom's reach of fright

    static ShooterFamilyData read(const VariantMap& family, PlantType kind);
};

}  // namespace lk::game

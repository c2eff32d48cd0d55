#pragma once
// BossBallManager: the robot boss's child "Ball", which throws its fire and ice balls. spawn_ball puts
// a ball of the kind at the x of the boss's marker "Body/BodyCorrect/BALL<index>", in the target row at
// the row's spawn height, as a child of that row; each refusal is an error report and makes nothing.
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/character/zombie/boss/zombie_026_boss.h"
#include "game/core/packed_scene.h"

namespace lk::game {

class BossBallManager : public Node {
  public:
    static constexpr PackedScene kFireballScene{"scenes/character/zombie/boss/boss_fireball"};
    static constexpr PackedScene kIceballScene{"scenes/character/zombie/boss/boss_iceball"};
    static constexpr std::string_view kMarkerPath = "Body/BodyCorrect/BALL";

    BossBallManager() : Node("Ball") {}

    PackedScene fireball_scene = kFireballScene;
    PackedScene iceball_scene = kIceballScene;

    // ball_type 0 is fire, 1 is ice.
    void spawn_ball(int attack_index, int target_row_index, int ball_type);
    Zombie026Boss* boss() const { return boss_.get(); }

    void _enter_tree() override;

  private:
    WeakRef<Zombie026Boss> boss_;
};

}  // namespace lk::game

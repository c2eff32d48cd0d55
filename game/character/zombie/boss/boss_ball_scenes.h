#pragma once
// BossBallScenes: the scenes of the robot boss's fire ball and ice ball. Each ball is its body picture
// ("Visual"), its animation player "AnimLib" with "ALL_ANIMS", and its ground trail; the fire ball adds
// its hidden flame "FireEffect/Flame" (player "AnimationPlayer" with "fire_done"), the ice ball its
// hidden one-shot snowflake burst. Pictures and clips live under res/assets (tools/draw-boss.py).
#include <string_view>

#include "engine/scene/scene_library.h"

namespace lk::game {

class BossBallScenes {
  public:
    static constexpr std::string_view kFireballPicture = "assets/image/boss/boss_fireball.svg";
    static constexpr std::string_view kIceballPicture = "assets/image/boss/boss_iceball.svg";
    static constexpr std::string_view kFlamePicture = "assets/image/boss/boss_fireball_flame.svg";
    static constexpr std::string_view kFireballClips = "assets/anim/boss_fireball/";
    static constexpr std::string_view kIceballClips = "assets/anim/boss_iceball/";

    static void register_scenes(SceneLibrary& library);
};

}  // namespace lk::game

#pragma once
// BossSound: the robot boss's own sound player, its child "Sound". It keeps a table of keyed sounds and
// a pool of players on the sound-effects bus that grows by one whenever every player is busy and never
// shrinks, so sounds of one key may overlap. A freeze pauses every playing sound in place; the thaw
// lets them go on from where they stopped.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/node.h"

namespace lk::game {

class BossSound : public Node {
  public:
    static constexpr std::string_view kBus = "SFX";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SFX_MAP = {{
        {"enter", "assets/audio/SFX/boss/cai.ogg"},
        {"death", "assets/audio/sounds/bossexplosion.ogg"},
        {"spawn", "assets/audio/SFX/boss/jixie1.ogg"},
        {"head_enter", "assets/audio/SFX/boss/jixie1.ogg"},
        {"head_leave", "assets/audio/SFX/boss/jixie2.ogg"},
        {"attack", "assets/audio/sounds/bossboulderattack.ogg"},
        {"stomp", "assets/audio/SFX/boss/stomp1.ogg"},
        {"rv", "assets/audio/sounds/RVthrow.ogg"},
    }};

    BossSound() : Node("Sound") {}

    // A key without an entry plays nothing and makes no player.
    void play(std::string_view key);
    void pause_all();
    void resume_all();

    const std::vector<AudioStreamPlayer*>& pool() const { return pool_; }

  private:
    std::vector<AudioStreamPlayer*> pool_;  // children, in the order they were made
};

}  // namespace lk::game

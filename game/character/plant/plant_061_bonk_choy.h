#pragma once
// PLant061BonkChoy: the bonk choy. Its own detector ("DetectComponent", a DetectComponentBonkChoy beside
// the attack component's) turns it to its enemy: is_right says whether the enemy's body stands right of
// the plant's, and the attack component fires "punch_right" or "punch_left" by it. The punch clip calls
// `attack_once` (with n enemies in reach each takes the larger of 1 and 150 / n, whole-number division,
// capped at 15, in mode Real) and `play_sound` ("bonk" on a player of its own, at the sound-effect
// volume × 10 − 10 dB, −99 dB when that volume is 0, freed when it ends). Its speed product does not
// reach its cool-down.
#include <vector>

#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class DetectComponentBonkChoy;

class PLant061BonkChoy : public Plant000ShooterBase {
  public:
    static constexpr int kPunchTotal = 150;
    static constexpr int kPunchCap = 15;
    static constexpr std::string_view kPunchRight = "punch_right";
    static constexpr std::string_view kPunchLeft = "punch_left";
    static constexpr std::string_view kBonkFile = "assets/audio/SFX/item/bonk.ogg";
    static constexpr double kSilentDb = -99.0;

    PLant061BonkChoy();

    bool is_attack = false;
    bool is_right = true;

    // What each of n enemies takes from one punch.
    static int punch_value(int n);
    // The punch sound's volume for a linear sound-effect volume.
    static double punch_volume_db(double sfx_linear);

    DetectComponentBonkChoy* facing_detector() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void attack_once();
    void play_sound();

  protected:
    bool connects_speed() const override { return false; }

  private:
    void face(bool right);
};

}  // namespace lk::game

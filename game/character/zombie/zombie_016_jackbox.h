#pragma once
// Zombie016Jackbox: the jack-in-the-box zombie, the ordinary zombie's body carrying a box that plays its
// tune while it walks. The box's fuse (BombComponentJackbox, "BombComponent") runs on battle time and
// follows the speed product, so a frozen or buttered zombie waits with the time it had left; when it runs
// out the zombie bursts (_strigger_bomb): it cannot be killed any more, "boing" plays and the "pop" clip
// springs the jack, calls sfx_jack_suprise and sets the blast off at its frame (bomb_once on the
// component); the zombie is gone with the clip's end. One that came out of a vase bursts at once. A
// magnet that takes the box (its iron item) stops the fuse and the tune for good; it walks on as a plain
// zombie.
//
// The tune ("jackinthebox", looping, a child player) pauses while the zombie stands still (speed product
// 0), and for good once the box bursts or is gone and when it dies; it is silent while the sound-effect
// volume is 0. Numbers: the "jackbox" family of its entry (blast box, fuse chances and ranges).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk {
class AudioStreamPlayer;
}  // namespace lk

namespace lk::game {

class BombComponentJackbox;

class Zombie016Jackbox : public Zombie001Norm {
  public:
    static constexpr std::string_view kPop = "pop";
    static constexpr std::string_view kTuneFile = "assets/audio/SFX/zombie/jackinthebox.ogg";
    static constexpr int kBurstHp = 999999;
    static constexpr double kSilentDb = -99.0;

    Zombie016Jackbox();

    bool is_pop = false;  // animation state: the box bursts

    BombComponentJackbox* bomb_component() const;
    AudioStreamPlayer* tune() const { return tune_.get(); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void _process(double delta) override;

    void _strigger_bomb();
    void loss_iron_item() override;
    void sfx_jack_suprise();

  protected:
    std::string walk_clip() const override { return is_pop ? std::string(kPop) : Zombie001Norm::walk_clip(); }
    std::string eat_clip() const override { return is_pop ? std::string(kPop) : Zombie001Norm::eat_clip(); }
    void on_clip_finished(std::string_view name) override;

  private:
    WeakRef<AudioStreamPlayer> tune_;
    bool box_lost_ = false;
};

}  // namespace lk::game

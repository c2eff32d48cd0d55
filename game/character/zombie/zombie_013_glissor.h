#pragma once
// Zombie013Glissor: the ice machine. It drives at its speed and crushes whatever its detector finds in
// front (its bite is the machine's crush), laying its ice road ("IceRoad") behind it: at the battle
// set-up the road moves under the background picture keeping its place and takes the lane, and every
// physics step it grows by how far the machine came (not while on the roof slope, where it catches up
// on leaving). The road outlives the machine for its own time once the machine's hit points run out.
//
// Its stages (four body stages, 0 to 3): at 1 it smokes ("Body/BodyCorrect/Smoke"); at 2 it shakes and
// loses 2 hit points every 0.1 s of battle time, hit or not; at 3 it blows up. It blows up too in the
// step after any death that left its death language on ("Body/DeathBomb" throws its parts about,
// "explosion" sounds; the machine frees itself kBlastSeconds later);
// one removed by a bomb, a chomper or a mower, or wrecked on a caltrop, does not. It ignores slowing and
// butter.
#include <array>
#include <string>

#include "game/battle_seams/ice_trail.h"
#include "game/battle_seams/seam_ref.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie013Glissor : public Zombie001Norm {
  public:
    static constexpr std::string_view kSmoke = "Body/BodyCorrect/Smoke";
    static constexpr std::string_view kDeathBomb = "Body/DeathBomb";
    // What flies when it blows up (GlissorDeathBomb), from the root.
    static constexpr std::array<std::string_view, 4> kMachineParts = {
        "Body/BodyCorrect/Zombie_glissor_machine", "Body/BodyCorrect/Zombie_glissor_drum",
        "Body/BodyCorrect/Zombie_glissor_driver", "Body/BodyCorrect/Head"};
    static constexpr Vector2 kBlastAt{0.0, -44.0};
    static constexpr double kIceChipsReach = 40.0;
    static constexpr int kShakeLoss = 2;
    static constexpr double kShakeLossSeconds = 0.1;
    static constexpr double kShakeSeconds = 0.05;
    static constexpr double kBlastSeconds = 0.5;

    Zombie013Glissor();

    bool is_caltrop = false;  // animation state: wrecked on a caltrop
    IceTrail* ice_road() const { return ice_road_.get(); }
    bool is_blowing_up() const { return is_blowing_up_; }

    // The ice road, carried until the battle set-up.
    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    // After the base: the road under the background, for the machine's lane.
    void ready_norm() override;
    void _physics_process(double delta) override;

    void hp_stage_glissor_change(int stage);
    void glissor_death_effect();
    void be_caltrop() override;
    void be_ice_decelerate(double /*time*/) override {}
    void be_butter(double /*butter_time*/, std::string_view /*texrure*/) override {}
    void character_death() override;

  private:
    Task lose_while_shaking();
    Task blow_up_next_step();
    Task blast();
    void grow_ice_road();

    SeamRef<IceTrail> ice_road_;
    double last_x_ = 0.0;
    bool is_shaking_ = false;
    bool is_blowing_up_ = false;
};

}  // namespace lk::game

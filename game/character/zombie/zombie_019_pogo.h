#pragma once
// Zombie019Pogo: the pogo zombie, the ordinary zombie's body on a pogo stick (its iron item). On the
// stick it cannot eat; it bounces along by speed, once per "pogo" clip, whose start calls pogo_start.
// Its own detector "DetectComponentPogo" looks just ahead: with a plant there it bounces once in place
// (speed multiplier 0), and the next bounce is a big one, twice as high and four times as fast, that
// carries it over the plant. A tall-nut it meets stops that (jump_be_stop): at its next second bounce
// in front of a plant it loses the stick instead. It loses the stick also to a magnet, to its death and,
// on the zombie side's lawn, past eat_brain_glo_pos_x_in_zombie_mode (global x); then it walks and eats
// like a plain zombie. Butter does not stop it. Each bounce lifts "Body/BodyCorrect" by the bounce height
// over 2/5 of the bounce time (easing out) and lowers it over the rest (easing in), at the speed
// product. Numbers: the "pogo" family of its entry (the detector's box).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class DetectComponent;

class Zombie019Pogo : public Zombie001Norm {
  public:
    static constexpr std::string_view kPogo = "pogo";
    static constexpr std::string_view kDetectorName = "DetectComponentPogo";
    static constexpr double kBigBounceSpeed = 4.0;
    static constexpr int kBouncesOnPlant = 2;

    Zombie019Pogo();

    // Settings of the scene.
    double eat_brain_glo_pos_x_in_zombie_mode = 50.0;
    double time_pogo_once_default = 0.7;  // seconds per bounce
    double pogo_y_defalut = 30.0;         // px
    bool is_pogo = true;                  // animation state: on the stick

    // State.
    double time_pogo_once = 0.7;
    double pogo_y = 30.0;
    double pogo_speed_scale = 1.0;
    int pogo_time_on_plant = 0;
    bool is_jump_stop = false;
    bool is_big_pogo = false;

    DetectComponent* pogo_detector() const;
    Tween* bounce() const { return bounce_.get(); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void _physics_process(double delta) override;

    void pogo_ray_enemy();
    void pogo_start();
    void jump_be_stop(const Character000Base& plant) override;
    void loss_iron_item() override;
    void be_butter(double /*butter_time*/, std::string_view /*texrure*/) override {}

  protected:
    std::string walk_clip() const override {
        return is_pogo ? std::string(kPogo) : Zombie001Norm::walk_clip();
    }

  private:
    // The detector's target, when it lies ahead (towards the house).
    Character000Base* plant_ahead() const;
    void set_move_speed(double multiplier);

    Ref<Tween> bounce_;
};

}  // namespace lk::game

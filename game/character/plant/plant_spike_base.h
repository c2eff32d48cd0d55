#pragma once
// PlantSpikeBase: the family base of the ground spikes (caltrop, spike rock), which lie flat (status
// IsDown) and hurt what walks over them. Their "DetectComponent" looks for zombies over the cell; while
// it has one (is_attack) the spikes strike at once and every attack_interval seconds of game time: the
// "attack" animation plays, and its blow (_attack_once) plays the kind's sound and deals attack_value
// (Real, with drops and hit sound) to every zombie the detector can attack, the last of its list first.
// Crushing is the kind's: be_flattened_from_enemy.
#include <string>

#include "engine/time/timer.h"
#include "game/character/components/detect_component.h"
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class PlantSpikeBase : public PlantWallBase {
  public:
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kIdle = "idle";

    PlantSpikeBase(std::string name, PlantType plant_type, std::string sound_key, bool is_other_sound);

    // Settings of the scene.
    int attack_value = 20;
    double attack_interval = 1.0;
    // Animation state.
    bool is_attack = false;

    DetectComponent* detect_component() const;
    Timer& attack_timer() const { return *attack_timer_; }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void _attack_once();

  protected:
    // The crushing zombie, if any, is punctured.
    static void puncture(Character000Base* crusher);

  private:
    void change_is_attack(bool value);
    // Plays the "attack" animation, whose blow calls _attack_once; without one, strikes at once.
    void strike();

    std::string sound_key_;
    bool is_other_sound_;
    Timer* attack_timer_;
};

}  // namespace lk::game

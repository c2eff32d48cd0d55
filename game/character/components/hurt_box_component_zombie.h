#pragma once
// HurtBoxComponentZombie: a zombie's hurt boxes: the detection box "HurtBoxDetection" (layer 4), the
// on-attack box "HurtBoxDetectionOnAttack" (layer 16), which moves forward while the zombie eats so that
// plants watching that layer see a zombie eating the plant in front of them, and the real hurt box
// "HurtBoxReal" (layer 512). Hypnosis moves the detection box to 32 and the real box to 1024 and retires
// the on-attack box for good: it stays undetectable however often the component is disabled and
// enabled afterwards.
#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "game/character/components/hurt_box_component.h"

namespace lk::game {

class HurtBoxComponentZombie : public HurtBoxComponent {
  public:
    // Setting: the on-attack box's x while the zombie eats (forward for a zombie facing left).
    double x_correct_on_attack = -20.0;

    void change_area_attack_appear(bool value);
    void owner_be_hypno();
    bool is_on_attack_retired() const { return on_attack_retired_; }

    void _ready() override;

  protected:
    bool is_area_usable(const Area2D* area) const override;

  private:
    WeakRef<Area2D> detection_;
    WeakRef<Area2D> detection_on_attack_;
    WeakRef<Area2D> real_;
    bool on_attack_retired_ = false;
};

}  // namespace lk::game

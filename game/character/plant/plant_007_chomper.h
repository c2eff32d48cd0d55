#pragma once
// Plant007Chomper: the chomper. When its detector finds a zombie in front of it, it bites ("bite"); at
// the moment the jaws close (_eat_zombie, "BigChomp") it swallows the detector's target with eat_attack
// and chews for eat_CD seconds ("ChewTimer", divided by the plant's speed product and held at 0); a
// giant only takes kGiantBite and is bitten again at the end of the bite, without chewing. After the
// chew the chomper swallows ("swallow") and bites again if a zombie is still there. A target gone before
// the jaws close costs the bite only. The super chomper differs only in what one bite takes (eat_zombies).
#include <string_view>

#include "game/character/components/speed_scaled_timer.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class DetectComponent;
class Zombie000Base;

class Plant007Chomper : public Plant000Base {
  public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kBite = "bite";
    static constexpr std::string_view kChew = "chew";
    static constexpr std::string_view kSwallow = "swallow";
    static constexpr int kGiantBite = 40;

    Plant007Chomper() : Plant007Chomper("Plant007Chomper", PlantType::P007Chomper) {}

    int eat_attack = 1800;
    double eat_CD = 5.0;
    bool is_bite = false;
    bool is_chewing = false;

    SpeedScaledTimer& chew_timer() const { return *chew_timer_; }
    DetectComponent* detect_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;

    // The animation's calls.
    void _eat_zombie();
    void bite_end();
    void swallow_end();

  protected:
    Plant007Chomper(std::string name, PlantType kind);
    // What one closing of the jaws does to the detector's live target.
    virtual void eat_zombies(Zombie000Base& target);
    void start_chewing();

  private:
    static bool is_gargantuar(const Zombie000Base& zombie);
    void start_bite_if_enemy();
    void play(std::string_view clip);
    void _on_chew_timer_timeout();

    SpeedScaledTimer* chew_timer_;
    bool has_enemy_ = false;
};

}  // namespace lk::game

#pragma once
// HpComponentZombie: a zombie's hit points: the body of HpComponent plus two armour layers, armour 1
// (worn gear: helmet, bucket, balloon) and armour 2 (a held item: shield, newspaper, ladder). Each blow
// is routed through the layers by its attack mode:
//
//   mode          armour 2                  armour 1 (needs rest)      body (needs rest)
//   Norm          loses the rest, overflow  loses the rest, overflow   loses the rest
//   Penetration   loses the full value      loses the rest, overflow   loses the rest
//   Real/Ponsined untouched                 loses the rest, overflow   loses the rest
//   BowlingFront  loses 400; rest 0         loses 800; rest 0          loses 1800
//   BowlingSide   loses 1800; rest 1800     loses 800; rest 0          loses 1800
//   Hammer        untouched                 loses 900; rest 0          loses everything
//
// The rest starts as the attack value; a step runs only while its layer is above 0 (and, where marked,
// the rest is above 0). After the routing: signal_zombie_hp_loss with the total lost (also 0), then the
// loss notices of the steps that ran, body first, then armour 1, then armour 2, each with its hit sound.
//
// A dead zombie's body runs down by itself, 1 hit point every 4th physics step; once the body is at 0
// the owner's hurt box is disabled for Death, once. The armour displays are "LabelHpArmor1" and
// "ProgressBarHpArmor1" in the group "Armor1Control", and the same for 2; a group hides when its layer
// reaches 0, when the layer's death signal goes out (once: a layer at 0 is never hit again).
#include "game/character/components/hp_component.h"

namespace lk::game {

class HpComponentZombie : public HpComponent {
  public:
    static constexpr int kBowlingFrontArmor2 = 400;
    static constexpr int kBowlingArmor1 = 800;
    static constexpr int kBowlingBody = 1800;
    static constexpr int kBowlingSideArmor2 = 1800;
    static constexpr int kHammerArmor1 = 900;
    static constexpr int kRunDownFrames = 4;

    // Settings of the scene; a maximum of 0 means the zombie has no such layer.
    int max_hp_armor1 = 0;
    int max_hp_armor2 = 0;
    TypeBeAttackSFX sfx_be_attack_armor1 = TypeBeAttackSFX::Null;
    TypeBeAttackSFX sfx_be_attack_armor2 = TypeBeAttackSFX::Null;

    int curr_hp_armor1() const { return armor1_.curr; }
    int curr_hp_armor2() const { return armor2_.curr; }
    void set_curr_hp_armor1(int hp);
    void set_curr_hp_armor2(int hp);

    int get_all_hp() const override { return armor1_.curr + armor2_.curr + curr_hp(); }
    void Hp_loss(int attack_value, AttackMode bullet_mode = AttackMode::Norm, bool is_drop_on_death = true,
                 bool trigger_be_attack_SFX = true, bool is_drop_2 = true) override;
    // Every layer loses everything, whatever the armour: the zombie is dead on return.
    void Hp_loss_death(bool is_drop = true) override;

    // The maxima halved (whole numbers) or multiplied by 4; the current values become the new maxima.
    void update_mini_zombie_hp();
    void update_big_zombie_hp();

    void _ready() override;
    void _physics_process(double delta) override;

    Signal<int, int, bool> signal_hp_armor1_loss;  // armour 1, body, drop flag
    Signal<int, int, bool> signal_hp_armor2_loss;  // armour 2, body, drop flag
    Signal<> signal_armor1_death;
    Signal<> signal_armor2_death;
    Signal<int> signal_zombie_hp_loss;  // all layers lost in this blow

  protected:
    // The body's part of a blow; a kind whose body resists overrides it.
    virtual void body_loss(int rest, AttackMode bullet_mode);
    void refresh_display() override;
    ConfigService::Switch display_switch() const override {
        return ConfigService::Switch::display_zombie_HP_label;
    }

  private:
    struct Armor {
        int curr = 0;
        WeakRef<CanvasItem> group;
        WeakRef<Label> label;
        WeakRef<Range> bar;
    };
    void set_armor(Armor& armor, int hp, int max, Signal<>& death);
    void find_armor_display(Armor& armor, std::string_view group, std::string_view label,
                            std::string_view bar);
    // Which steps ran, for the notices.
    struct Steps {
        bool body = false;
        bool armor1 = false;
        bool armor2 = false;
    };
    void signal_steps(const Steps& steps, int total_before, bool drop, bool trigger_be_attack_SFX);

    Armor armor1_;
    Armor armor2_;
    int num_frame_ = 0;
};

}  // namespace lk::game

#pragma once
// HpComponent: a character's hit points, the child "HpComponent" of every character scene. All damage
// arrives through Hp_loss; the current value never goes below 0 and the death signal goes out once,
// inside the setter, when the value first reaches the death threshold, so every death listener has run
// before the loss notice that follows it. There is no upper clamp.
//
// In a battle the number label "LabelHp" and the bar "ProgressBarHp" (children found by unique name,
// both optional) show while the player's settings switch for plant or zombie hit points is on, and
// follow it; outside a battle they stay hidden. A hidden display is not updated (a label lays its text
// out anew at every change); it catches up when it is shown. A hit plays the body's hit sound through the
// SoundManager when it has one. Runs on the game thread.
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "game/core/bullet_registry.h"
#include "game/core/config_service.h"
#include "game/core/hit_sound.h"

namespace lk {
class Label;
class Range;
}  // namespace lk

namespace lk::game {

class Character000Base;

class HpComponent : public Node2D {
  public:
    using TypeBeAttackSFX = lk::game::TypeBeAttackSFX;

    HpComponent() : Node2D("HpComponent") {}

    // Settings of the scene.
    int max_hp = 0;
    TypeBeAttackSFX sfx_be_attack_body = TypeBeAttackSFX::Null;

    // The scene's root, when it is a character.
    Character000Base* owner_character() const;

    int curr_hp() const { return curr_hp_; }
    // Floors at 0, shows the value, then signals death if the threshold is reached for the first time.
    void set_curr_hp(int hp);
    int death_hp() const { return death_hp_; }
    // Takes effect at the next change of curr_hp.
    void set_death_hp(int new_death_hp) { death_hp_ = new_death_hp; }
    bool is_death() const { return is_death_; }
    bool is_can_look_hp() const { return is_can_look_hp_; }

    void change_display_HP_label(bool value);

    // Every layer the character has; the body alone here.
    virtual int get_all_hp() const { return curr_hp_; }
    // The mode matters only to zombies. The drop flag of the notice is false when the owner is dead by
    // now and is_drop_on_death is false, or when is_drop_2 is false.
    virtual void Hp_loss(int attack_value, AttackMode bullet_mode = AttackMode::Norm,
                         bool is_drop_on_death = true, bool trigger_be_attack_SFX = true,
                         bool is_drop_2 = true);
    // Loses everything left, without hit sound; the character is dead on return.
    virtual void Hp_loss_death(bool is_drop = true);

    // curr_hp becomes max_hp; the display follows the settings in a battle and hides outside one.
    void _ready() override;

    Signal<int, bool> signal_hp_loss;  // curr_hp, drop flag
    Signal<> signal_hp_component_death;

  protected:
    // The owner's death counts where there is an owner, else the component's own.
    bool owner_dead() const;
    bool drop_flag(bool is_drop_on_death, bool is_drop_2) const;
    static void play_be_attack_sfx(TypeBeAttackSFX type, bool trigger_be_attack_SFX);
    // Shows every layer's value; the display is only kept up to date while it is visible.
    virtual void refresh_display();
    // The settings switch this component's display follows.
    virtual ConfigService::Switch display_switch() const {
        return ConfigService::Switch::display_plant_HP_label;
    }
    // Shows a layer's value on a label and a bar (either may be null); the bar gets value / max.
    static void show_value(Label* label, Range* bar, int value, int max);
    // The bar at path (or null), set to run from 0 to 1.
    Range* find_bar(std::string_view path) const;

  private:
    WeakRef<Label> label_hp_;
    WeakRef<Range> progress_bar_hp_;
    int curr_hp_ = 0;
    int death_hp_ = 0;
    bool is_death_ = false;
    bool is_can_look_hp_ = true;
};

}  // namespace lk::game

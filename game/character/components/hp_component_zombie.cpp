/*
 * Spreads each blow over the held layer, the worn layer and the body, and reports the losses only
 * when all three are settled. Hp_loss carries a running rest from layer to layer; the setters
 * change the values and send the death signals on the way, while signal_steps sends the loss
 * notices at the end, so their listeners see the result of the whole blow. After death,
 * _physics_process drains what is left of the body through the base setter, without loss notices.
 */
#include "game/character/components/hp_component_zombie.h"

#include <algorithm>

#include "engine/render/canvas_item.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hurt_box_component.h"

namespace lk::game {

void HpComponentZombie::set_curr_hp_armor1(int hp) {
    set_armor(armor1_, hp, max_hp_armor1, signal_armor1_death);
}

void HpComponentZombie::set_curr_hp_armor2(int hp) {
    set_armor(armor2_, hp, max_hp_armor2, signal_armor2_death);
}

void HpComponentZombie::set_armor(Armor& armor, int hp, int max, Signal<>& death) {
    armor.curr = std::max(hp, 0);
    if (visible())
        show_value(armor.label.get(), armor.bar.get(), armor.curr, max);
    // Each call that ends at 0 hides the group and signals, also when the maximum is 0: _ready
    // does this for a zombie without the layer.
    if (armor.curr != 0)
        return;
    if (auto* group = armor.group.get())
        group->hide();
    death.emit();
}

void HpComponentZombie::refresh_display() {
    HpComponent::refresh_display();
    show_value(armor1_.label.get(), armor1_.bar.get(), armor1_.curr, max_hp_armor1);
    show_value(armor2_.label.get(), armor2_.bar.get(), armor2_.curr, max_hp_armor2);
}

void HpComponentZombie::Hp_loss(int attack_value, AttackMode bullet_mode, bool is_drop_on_death,
                                bool trigger_be_attack_SFX, bool is_drop_2) {
    const int total_before = get_all_hp();
    int rest = attack_value;
    // After a layer lost the rest, what exceeded the layer goes on.
    auto overflow = [&rest](int layer_before) { rest = std::max(rest - layer_before, 0); };
    Steps ran;
    if (armor2_.curr > 0) {
        const int before = armor2_.curr;
        ran.armor2 = true;
        switch (bullet_mode) {
            // An attack of 150 on a layer with 100 left empties it and passes on a rest of 50.
            case AttackMode::Norm:
                set_curr_hp_armor2(before - rest);
                overflow(before);
                break;
            // The rest stays whole: an attack of 150 takes up to 150 here and still brings 150 to
            // the next layer.
            case AttackMode::Penetration:
                set_curr_hp_armor2(before - attack_value);
                break;
            case AttackMode::BowlingFront:
                set_curr_hp_armor2(before - kBowlingFrontArmor2);
                rest = 0;
                break;
            case AttackMode::BowlingSide:
                set_curr_hp_armor2(before - kBowlingSideArmor2);
                // Replaces the attack value; the later bowling cases take fixed amounts, so for
                // them it only matters that the rest is above 0.
                rest = kBowlingSideArmor2;
                break;
            case AttackMode::Real:
            case AttackMode::Ponsined:
            case AttackMode::Hammer:
                ran.armor2 = false;  // the held item is passed by
                break;
        }
    }
    if (armor1_.curr > 0 && rest > 0) {
        const int before = armor1_.curr;
        ran.armor1 = true;
        switch (bullet_mode) {
            // The layer takes the whole blow even when it had less than 800 left, so the body is
            // spared.
            case AttackMode::BowlingFront:
            case AttackMode::BowlingSide:
                set_curr_hp_armor1(before - kBowlingArmor1);
                rest = 0;
                break;
            case AttackMode::Hammer:
                set_curr_hp_armor1(before - kHammerArmor1);
                rest = 0;
                break;
            case AttackMode::Norm:
            case AttackMode::Penetration:
            case AttackMode::Real:
            case AttackMode::Ponsined:
                set_curr_hp_armor1(before - rest);
                overflow(before);
                break;
        }
    }
    if (curr_hp() > 0 && rest > 0) {
        ran.body = true;
        switch (bullet_mode) {
            case AttackMode::BowlingFront:
            case AttackMode::BowlingSide:
                body_loss(kBowlingBody, bullet_mode);
                break;
            case AttackMode::Hammer:
                // Goes through body_loss like the other modes, so an override still has its say
                // over the blow.
                body_loss(curr_hp(), bullet_mode);
                break;
            case AttackMode::Norm:
            case AttackMode::Penetration:
            case AttackMode::Real:
            case AttackMode::Ponsined:
                body_loss(rest, bullet_mode);
                break;
        }
    }
    // The drop flag is read after the routing, because the death signal may have gone out within
    // it.
    signal_steps(ran, total_before, drop_flag(is_drop_on_death, is_drop_2), trigger_be_attack_SFX);
}

void HpComponentZombie::Hp_loss_death(bool is_drop) {
    const int total_before = get_all_hp();
    // Noted before the setters run, in the field order body, armour 1, armour 2; afterwards every
    // layer is 0 and would look untouched.
    const Steps ran{curr_hp() > 0, armor1_.curr > 0, armor2_.curr > 0};
    if (ran.armor2)
        set_curr_hp_armor2(0);
    if (ran.armor1)
        set_curr_hp_armor1(0);
    // Sets the body directly instead of calling body_loss, so an override that softens blows has
    // no say here.
    if (ran.body)
        set_curr_hp(0);
    signal_steps(ran, total_before, drop_flag(is_drop, true), false);
}

void HpComponentZombie::body_loss(int rest, AttackMode /*bullet_mode*/) {
    set_curr_hp(curr_hp() - rest);
}

void HpComponentZombie::signal_steps(const Steps& steps, int total_before, bool drop,
                                     bool trigger_be_attack_SFX) {
    signal_zombie_hp_loss.emit(total_before - get_all_hp());
    if (steps.body) {
        signal_hp_loss.emit(curr_hp(), drop);
        play_be_attack_sfx(sfx_be_attack_body, trigger_be_attack_SFX);
    }
    if (steps.armor1) {
        signal_hp_armor1_loss.emit(armor1_.curr, curr_hp(), drop);
        play_be_attack_sfx(sfx_be_attack_armor1, trigger_be_attack_SFX);
    }
    if (steps.armor2) {
        signal_hp_armor2_loss.emit(armor2_.curr, curr_hp(), drop);
        play_be_attack_sfx(sfx_be_attack_armor2, trigger_be_attack_SFX);
    }
}

void HpComponentZombie::update_mini_zombie_hp() {
    // Whole-number halving rounds down: 135 becomes 67. Damage taken earlier is forgotten, as each
    // layer is refilled to its new maximum.
    max_hp /= 2;
    max_hp_armor1 /= 2;
    max_hp_armor2 /= 2;
    set_curr_hp(max_hp);
    set_curr_hp_armor1(max_hp_armor1);
    set_curr_hp_armor2(max_hp_armor2);
}

void HpComponentZombie::update_big_zombie_hp() {
    max_hp *= 4;
    max_hp_armor1 *= 4;
    max_hp_armor2 *= 4;
    set_curr_hp(max_hp);
    set_curr_hp_armor1(max_hp_armor1);
    set_curr_hp_armor2(max_hp_armor2);
}

void HpComponentZombie::find_armor_display(Armor& armor, std::string_view group, std::string_view label,
                                           std::string_view bar) {
    armor.group = get_node_as<CanvasItem>(group);
    armor.label = get_node_as<Label>(label);
    armor.bar = find_bar(bar);
}

void HpComponentZombie::_ready() {
    // The displays are looked up before the base _ready, which may call refresh_display and so
    // reach the armour labels and bars.
    find_armor_display(armor1_, "%Armor1Control", "%LabelHpArmor1", "%ProgressBarHpArmor1");
    find_armor_display(armor2_, "%Armor2Control", "%LabelHpArmor2", "%ProgressBarHpArmor2");
    // The run-down watches only once the zombie has died.
    signal_hp_component_death.connect(this, [this] { set_physics_process(true); });
    HpComponent::_ready();
    set_curr_hp_armor1(max_hp_armor1);
    set_curr_hp_armor2(max_hp_armor2);
}

void HpComponentZombie::_physics_process(double delta) {
    if (!owner_dead())
        return;
    if (curr_hp() > 0) {
        // The counter runs from 0 to 3, so a loss falls on every fourth step. At 60 steps a second
        // delta * 50 is about 0.83, cut to 0 and raised to 1; a body with 89 left then takes 356
        // steps.
        num_frame_ = (num_frame_ + 1) % kRunDownFrames;
        if (num_frame_ == 0)
            set_curr_hp(curr_hp() - std::max(1, int(delta * 50.0)));
    }
    // Tested anew after the loss, so the step that takes the last point also ends the run-down.
    if (curr_hp() > 0)
        return;
    // The remains can no longer be hit; nothing is left to do.
    set_physics_process(false);
    if (Character000Base* character = owner_character()) {
        if (HurtBoxComponent* hurt_box = character->hurt_box_component())
            hurt_box->disable_component(ComponentNormBase::E_IsEnableFactor::Death);
    }
}

}  // namespace lk::game

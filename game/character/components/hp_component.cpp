/*
 * Holds the body's hit points behind one setter, which writes the value, refreshes a visible
 * display and decides death; Hp_loss adds the loss notice and the hit sound. A direct call of the
 * setter can therefore kill without a loss notice. _ready fills the value first and then settles
 * whether the display may show.
 */
#include "game/character/components/hp_component.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "game/character/character_000_base.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"

namespace lk::game {

Character000Base* HpComponent::owner_character() const {
    return dynamic_cast<Character000Base*>(owner());
}

void HpComponent::set_curr_hp(int hp) {
    curr_hp_ = std::max(hp, 0);
    if (visible())
        show_value(label_hp_.get(), progress_bar_hp_.get(), curr_hp_, max_hp);
    if (curr_hp_ <= death_hp_ && !is_death_) {
        // Set before the signal, so a listener that changes the hit points again cannot set off a
        // second death.
        is_death_ = true;
        signal_hp_component_death.emit();
    }
}

void HpComponent::change_display_HP_label(bool value) {
    if (!is_can_look_hp_)
        return;
    set_visible(value);
    if (value)
        refresh_display();
}

void HpComponent::refresh_display() {
    show_value(label_hp_.get(), progress_bar_hp_.get(), curr_hp_, max_hp);
}

void HpComponent::Hp_loss(int attack_value, AttackMode /*bullet_mode*/, bool is_drop_on_death,
                          bool trigger_be_attack_SFX, bool is_drop_2) {
    set_curr_hp(curr_hp_ - attack_value);
    // The flag is worked out after the setter, so a death that a listener recorded on the owner
    // during this blow already counts.
    signal_hp_loss.emit(curr_hp_, drop_flag(is_drop_on_death, is_drop_2));
    play_be_attack_sfx(sfx_be_attack_body, trigger_be_attack_SFX);
}

void HpComponent::Hp_loss_death(bool is_drop) {
    Hp_loss(curr_hp_, AttackMode::Norm, is_drop, false);
}

void HpComponent::_ready() {
    label_hp_ = get_node_as<Label>("%LabelHp");
    progress_bar_hp_ = find_bar("%ProgressBarHp");
    // max_hp has to exceed the death threshold here, since a starting value at or below it signals
    // death at once.
    set_curr_hp(max_hp);
    const Character000Base* character = owner_character();
    ConfigService* config = Global::singleton() ? Global::singleton()->config_service() : nullptr;
    if (!character || character->character_init_type != Character000Base::E_CharacterInitType::IsNorm) {
        // From here on change_display_HP_label returns early and can no longer show the display.
        is_can_look_hp_ = false;
        hide();
        return;
    }
    const ConfigService::Switch which = display_switch();
    change_display_HP_label(config && config->get(which));
    if (!config)
        return;
    Signal<bool>& changed = which == ConfigService::Switch::display_zombie_HP_label
                                ? config->signal_change_display_zombie_HP_label
                                : config->signal_change_display_plant_HP_label;
    changed.connect(this, [this](bool value) { change_display_HP_label(value); });
}

bool HpComponent::owner_dead() const {
    const Character000Base* character = owner_character();
    return character ? character->is_death : is_death_;
}

bool HpComponent::drop_flag(bool is_drop_on_death, bool is_drop_2) const {
    // With the owner dead and is_drop_on_death false the result is false; with the owner alive
    // that argument has no effect and is_drop_2 alone decides.
    return !((owner_dead() && !is_drop_on_death) || !is_drop_2);
}

void HpComponent::play_be_attack_sfx(TypeBeAttackSFX type, bool trigger_be_attack_SFX) {
    if (type == TypeBeAttackSFX::Null || !trigger_be_attack_SFX)
        return;
    if (auto* sound = SoundManager::singleton())
        sound->play_be_attack_SFX(type);
}

void HpComponent::show_value(Label* label, Range* bar, int value, int max) {
    if (label)
        label->set_text(std::to_string(value));
    // 50 of 200 gives 0.25; a maximum of 0 gives an empty bar instead of a division by zero.
    if (bar)
        bar->set_value(max > 0 ? double(value) / double(max) : 0.0);
}

Range* HpComponent::find_bar(std::string_view path) const {
    auto* bar = get_node_as<Range>(path);
    if (bar) {
        bar->set_step(0.0);
        bar->set_min(0.0);
        bar->set_max(1.0);
    }
    return bar;
}

}  // namespace lk::game

/*
 * Turns a loss of body hit points into at most one started throw. The loss signal runs the check,
 * the check blocks walking and smashing and plays the throw clip, the clip's callback releases the
 * imp, and the clip's end lifts the block. Three flags cover different spans: is_throw_once lasts
 * for life, is_throw ends at the release or at the latest with the clip, and throwing_ lasts until
 * the clip ends. The angry gargantuar's kind is registered here as well.
 */
#include "game/character/zombie/zombie_024_gargantuar.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "engine/render/sprite_2d.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_025_imp.h"
#include "game/character/zombie/zombie_028_angry_gargantuar.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie024Gargantuar> kZombie024GargantuarClass{ZombieType::Z024Gargantuar};
const ZombieKindClass<Zombie028AngryGargantuar> kZombie028AngryGargantuarClass{
    ZombieType::Z028AngryGargantuar};

Zombie024Gargantuar::Zombie024Gargantuar(ZombieType kind, int throw_hp, ZombieType imp_kind)
    : Zombie001Norm(kind), throw_hp_(throw_hp), imp_kind_(imp_kind) {
    set_name("Zombie024Gargantuar");
    register_method("throw_out_imp", [this](const VariantList&) {
        throw_out_imp();
        return Variant();
    });
    register_method("play_gargantuar_death_sfx", [this](const VariantList&) {
        play_gargantuar_death_sfx();
        return Variant();
    });
}

void Zombie024Gargantuar::_ready() {
    Zombie001Norm::_ready();
    // Kinds that keep their own weapon leave before the draw and use up no random number.
    if (!draws_weapon())
        return;
    // Draws 1 to 5, one more than the array index. As two pictures are listed twice, the pole and
    // the sign each come up in 2 of 5 draws and the zombie in 1 of 5.
    attack_tool = int(RandomSource::global().randi_range(1, int64_t(kWeapons.size())));
    if (auto* weapon = get_node_as<Sprite2D>(kWeapon))
        weapon->set_texture(kWeapons[size_t(attack_tool - 1)]);
}

void Zombie024Gargantuar::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_hp_loss.connect(
            this, [this](int curr_hp, bool is_drop) { jugde_throw_imp_form_hp_change(curr_hp, is_drop); });
}

void Zombie024Gargantuar::jugde_throw_imp_form_hp_change(int curr_hp, bool /*is_drop*/) {
    // With a limit of 1500 and a border of 400, a loss down to exactly 1500 counts but an x of
    // exactly 400 does not. A refused check leaves is_throw_once false, so a later loss is checked
    // again.
    if (is_throw_once || is_death || curr_hp > throw_hp_ || global_position().x <= MinXThrowGargantuar)
        return;
    is_throw_once = true;
    is_throw = true;
    AnimationPlayer* clips = player();
    // No clip means no callback and no clip end, so the imp is released at once and the giant is
    // never stopped.
    if (!clips || !clips->has_animation(std::string(kThrow))) {
        throw_out_imp();
        return;
    }
    // Set before play_walk_or_eat, because walk_clip and eat_clip read it to choose the throw
    // clip.
    throwing_ = true;
    stop_for_throw(true);
    play_walk_or_eat();
}

// The two factors run opposite ways: true holds the movement, while false blocks the attack.
void Zombie024Gargantuar::stop_for_throw(bool stopped) {
    if (MoveComponent* move = move_component())
        move->update_move_factor(stopped, MoveComponent::E_MoveFactor::IsCharacter);
    if (AttackComponentBase* smash = attack_component())
        smash->update_is_attack_factors(!stopped, AttackComponentBase::E_IsAttackFactors::Character);
}

void Zombie024Gargantuar::throw_out_imp() {
    // The imp on the back is hidden even when the giant has died, but only a living giant makes a
    // new one.
    if (auto* imp = get_node_as<CanvasItem>(kImpOnBack))
        imp->set_visible(false);
    is_throw = false;
    if (!is_death)
        create_imp();
}

void Zombie024Gargantuar::on_clip_finished(std::string_view name) {
    if (name == kThrow && throwing_) {
        throwing_ = false;
        // Cleared here too, for a clip that ended before its release callback.
        is_throw = false;
        if (!is_death)
            stop_for_throw(false);
    }
    Zombie001Norm::on_clip_finished(name);
}

Vector2 Zombie024Gargantuar::draw_landing_point() const {
    // The spread is added after the clamp, so it can leave the range. From x 700 the base is 350
    // and the landing lies in 300 to 400; from x 800 the base 450 is cut to 360, giving 310 to
    // 410.
    const double x = std::clamp(global_position().x - XThrow, RangeXImpThrow.x, RangeXImpThrow.y) +
                     RandomSource::global().randf_range(RangeRandomXThrow.x, RangeRandomXThrow.y);
    const BattleContext* battle = BattleContext::running();
    const auto* row = battle ? dynamic_cast<const ZombieRow*>(battle->zombie_row(lane)) : nullptr;
    return {x, row ? row->zombie_create_position().global_position().y : global_position().y};
}

void Zombie024Gargantuar::create_imp() {
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!zombies)
        return;
    // Stored before the creation call, because the callback measures the flight from it.
    imp_landing_point_ = draw_landing_point();
    // The imp takes over the giant's lane, wave and mini and vase states.
    InitDict dict{
        {E_ZInitAttr::CharacterInitType, Variant(int(E_CharacterInitType::IsNorm))},
        {E_ZInitAttr::Lane, Variant(lane)},
        {E_ZInitAttr::CurrWave, Variant(curr_wave)},
        {E_ZInitAttr::IsMiniZombie, Variant(is_mini_zombie)},
        {E_ZInitAttr::IsPotZombie, Variant(is_pot_zombie)},
    };
    zombies->create_norm_zombie(imp_kind_, zombies->zombie_row(lane), std::move(dict), imp_landing_point_,
                                [this](Zombie000Base& made) {
                                    if (auto* imp = dynamic_cast<Zombie025Imp*>(&made))
                                        update_imp_throw_pos(*imp);
                                });
}

void Zombie024Gargantuar::update_imp_throw_pos(Zombie025Imp& zombie_imp) const {
    zombie_imp.is_thrown = true;
    const auto* head = get_node_as<Node2D>(kImpHeadOnBack);
    const Vector2 from = head ? head->global_position() : global_position();
    // Head position less landing point: a head at (690, 200) and a landing at (350, 300) give
    // (340, -100), so the imp starts to the right of its landing and above it.
    zombie_imp.target_pos_anim_head_to_body = from - imp_landing_point_;
}

void Zombie024Gargantuar::play_gargantuar_death_sfx() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("gargantudeath");
}

}  // namespace lk::game

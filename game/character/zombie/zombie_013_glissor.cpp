/*
 * Lays the ice road, runs the damage stages and sets off the blast of the ice machine. The road
 * starts as the machine's child and is handed to the background at battle set-up; from then on
 * each physics step lengthens it by the distance driven since last_x_. Damage reaches the blast by
 * two ways, the third stage and a death with its death language on, and both end in
 * glissor_death_effect, which acts once. The waits run as tasks, so they test the machine's state
 * again after resuming.
 */
#include "game/character/zombie/zombie_013_glissor.h"

#include <memory>

#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/glissor_death_bomb.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/move_component.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

const ZombieKindClass<Zombie013Glissor> kZombie013GlissorClass{ZombieType::Z013Glissor};

Zombie013Glissor::Zombie013Glissor() : Zombie001Norm(ZombieType::Z013Glissor) {
    set_name("Zombie013Glissor");
}

void Zombie013Glissor::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    // Held through a SeamRef and fetched again at each use, because the road leaves the machine's
    // tree in ready_norm and ends on its own timer.
    if (IceTrail* road = IceTrail::make_carried(*this))
        ice_road_ = SeamRef<IceTrail>(road->trail_node(), *road);
    if (BodyCharacter* b = body()) {
        auto blast = std::make_unique<GlissorDeathBomb>(bomb_particles::ice_chips(kIceChipsReach));
        blast->owner_character = this;
        blast->part_paths.assign(kMachineParts.begin(), kMachineParts.end());
        blast->set_position(kBlastAt);
        CharacterSceneBuilder::add_owned(*b, std::move(blast), *this);
    }
}

void Zombie013Glissor::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->signal_hp_stage_change.connect(this, [this](int stage) { hp_stage_glissor_change(stage); });
    if (HpComponent* hp = hp_component()) {
        // By now the road normally hangs under the background, so freeing the machine does not
        // take it along; this timer is what ends it.
        hp->signal_hp_component_death.connect(this, [this] {
            if (IceTrail* road = ice_road_.get())
                road->start_disappear_timer();
        });
    }
}

void Zombie013Glissor::ready_norm() {
    Zombie001Norm::ready_norm();
    IceTrail* road = ice_road_.get();
    const BattleContext* battle = BattleContext::running();
    // With no running battle or no background the road stays the machine's child, and
    // grow_ice_road then leaves it alone.
    if (Node2D* ground = battle ? battle->background : nullptr; road && ground) {
        road->trail_node().reparent(ground);
        road->ice_road_init(lane);
    }
    // Growth is measured from here. Left at 0, a machine set up at x 800 would ask for a first
    // growth of -800.
    last_x_ = global_position().x;
    set_physics_process(true);
}

void Zombie013Glissor::_physics_process(double delta) {
    // The base's step is the garage's lane change, for garage battles only.
    if (const Global* global = Global::singleton(); global && global->is_garage)
        Zombie001Norm::_physics_process(delta);
    grow_ice_road();
}

void Zombie013Glissor::grow_ice_road() {
    IceTrail* road = ice_road_.get();
    const double x = global_position().x;
    // On the slope the last x stays, so the road catches up at once when the machine leaves it.
    if (!road || is_roofing || x == last_x_ || road->trail_node().parent() == this)
        return;
    // The machine drives towards smaller x, so old minus new is positive: from 700 to 697 the road
    // grows by 3.
    road->expand_size(last_x_ - x);
    last_x_ = x;
}

void Zombie013Glissor::hp_stage_glissor_change(int stage) {
    if (stage == 1) {
        if (auto* smoke = get_node_as<CanvasItem>(kSmoke))
            smoke->set_visible(true);
    } else if (stage == 2 && !is_shaking_) {
        // Set once and not cleared here, so a repeated stage 2 starts neither a second tween nor a
        // second loss loop.
        is_shaking_ = true;
        if (BodyCharacter* shaken = body()) {
            if (Ref<Tween> shake = create_tween(shaken)) {
                const Vector2 rest = shaken->position();
                shake->set_loops(0);
                // One cycle is 0.05 s out to one pixel right and down and 0.05 s back to rest, so
                // the body does not creep away over the cycles.
                shake->tween_property(shaken, &Node2D::position, &Node2D::set_position,
                                      rest + Vector2{1.0, 1.0}, kShakeSeconds);
                shake->tween_property(shaken, &Node2D::position, &Node2D::set_position, rest, kShakeSeconds);
            }
        }
        run(lose_while_shaking());
    } else if (stage >= 3) {
        glissor_death_effect();
    }
}

Task Zombie013Glissor::lose_while_shaking() {
    while (!is_death) {
        // The wait comes before the loss, so death is tested again after it: the machine may have
        // died in between. At 2 points per 0.1 s this drains 20 a second.
        co_await wait(kShakeLossSeconds);
        if (HpComponent* hp = hp_component(); hp && !is_death)
            hp->Hp_loss(kShakeLoss, AttackMode::Real, true, false);
    }
}

void Zombie013Glissor::character_death() {
    Zombie001Norm::character_death();
    // The flag is tested here and once more after the physics step, so a death language turned off
    // in the meantime still cancels the blast.
    if (is_can_death_language)
        run(blow_up_next_step());
}

Task Zombie013Glissor::blow_up_next_step() {
    co_await physics_frames(1);
    if (is_can_death_language)
        glissor_death_effect();
}

void Zombie013Glissor::glissor_death_effect() {
    // Stage 3 and the death that follows can both ask for the blast; the second request ends here,
    // so there is one sound and one free.
    if (is_blowing_up_)
        return;
    is_blowing_up_ = true;
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX("explosion");
    run(blast());
}

Task Zombie013Glissor::blast() {
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsDeath);
    if (auto* blast = get_node_as<GlissorDeathBomb>(kDeathBomb))
        blast->activate_it();
    // The bomb sits under the machine's body, so the machine has to stay in the tree for this half
    // second before it is freed.
    co_await wait(kBlastSeconds);
    queue_free();
}

void Zombie013Glissor::be_caltrop() {
    if (is_death)
        return;
    is_caltrop = true;
    // Cleared before the death call, so that character_death, if that call reaches it, finds the
    // flag off and starts no blast.
    is_can_death_language = false;
    character_death_not_disappear();
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsAnimGap);
}

}  // namespace lk::game

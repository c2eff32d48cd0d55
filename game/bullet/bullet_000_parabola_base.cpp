/*
 * Carries a lobbed shell from launch to landing. init_bullet stores the target and the aimed
 * point, _ready turns them into an arc, and _physics_process then moves the shell, its shadow and
 * its landing point. Hits go through attack_once, which either bounces the shell off an umbrella
 * or applies the base rule and then calls after_hit. These steps share is_bounce_: once set, it
 * ends the following of the target, prevents a second bounce and turns the end of the arc into a
 * plain removal.
 */
#include "game/bullet/bullet_000_parabola_base.h"

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/battle_seams/zombie_row.h"
#include "game/bullet/bullet_linear_000_base.h"
#include "game/bullet/component/bullet_movement_parabola.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/plant/plant_038_umbrella_leaf.h"

namespace lk::game {

Bullet000ParabolaBase::Bullet000ParabolaBase(std::string name) : Bullet000NormBase(std::move(name)) {}

BulletMovementParabola* Bullet000ParabolaBase::parabola_movement() const {
    return dynamic_cast<BulletMovementParabola*>(movement_component());
}

void Bullet000ParabolaBase::init_bullet(const BulletParas& bullet_paras) {
    Bullet000NormBase::init_bullet(bullet_paras);
    using K = E_InitParasAttr;
    // The reference is weak because the target can be freed while the shell is in the air, so each
    // later use tests get() first.
    if (auto it = bullet_paras.find(K::Enemy); it != bullet_paras.end())
        target_enemy_ = WeakRef<Character000Base>(dynamic_cast<Character000Base*>(it->second.to_object()));
    const auto at = bullet_paras.find(K::EnemyGloPos);
    const Vector2* point = at == bullet_paras.end() ? nullptr : at->second.get_vector2();
    if (point) {
        target_enemy_glo_pos_init_ = *point;
    } else {
        print_error("a lobbed projectile needs the target's position (EnemyGloPos)");
        target_enemy_glo_pos_init_ = start_pos();
    }
}

void Bullet000ParabolaBase::_ready() {
    Bullet000NormBase::_ready();
    Vector2 end = target_enemy_glo_pos_init_;
    // The hurt box's present position wins over the stored point, which serves only when the
    // target is gone or has no hurt box.
    if (const Character000Base* target = target_enemy_.get()) {
        if (const HurtBoxComponent* hurt_box = target->hurt_box_component())
            end = hurt_box->global_position();
    }
    if (BulletMovementParabola* movement = parabola_movement())
        movement->parabola_movement_ready(end);
    const BattleContext* battle = BattleContext::running();
    is_have_slope_ = battle && battle->slope;
    // Without a battle or a matching row, the shadow's ground is the shell's own height at this
    // moment.
    const auto* row = battle ? dynamic_cast<const ZombieRow*>(battle->zombie_row(lane())) : nullptr;
    global_pos_y_shadow_ = row ? row->zombie_create_position().global_position().y : global_position().y;
    update_shadow_global_pos();
}

void Bullet000ParabolaBase::update_shadow_global_pos() {
    Node2D* shadow = bullet_shadow();
    if (!shadow)
        return;
    // The slope is read anew at each x, so the shadow follows the roof: a ground height of 300
    // with a slope value of 25 puts it at 325.
    double y = global_pos_y_shadow_;
    if (is_have_slope_) {
        const BattleContext* battle = BattleContext::running();
        if (const LawnSlope* roof = battle ? battle->slope : nullptr)
            y += roof->get_all_slope_y(global_position().x);
    }
    shadow->set_global_position({global_position().x, y});
}

void Bullet000ParabolaBase::_physics_process(double delta) {
    BulletMovementParabola* movement = parabola_movement();
    const Character000Base* target = target_enemy_.get();
    // Once the target dies or the shell has bounced, the landing point is no longer updated and
    // the arc runs on to the last one set.
    if (movement && !is_bounce_ && target && !target->is_death &&
        !(target->hp_component() && target->hp_component()->curr_hp() <= 0))
        movement->set_enemy_last_global_pos(*target);
    const bool flying = movement && movement->physics_process_bullet_move(delta);
    // A missing movement component counts as a finished arc too. The deletion test keeps a shell
    // that is already leaving from landing as well.
    if (!flying && !is_queued_for_deletion()) {
        if (is_bounce_)
            queue_free();
        else
            attack_once(nullptr);
    }
    update_shadow_global_pos();
    if ((global_position() - start_pos()).length_squared() > max_distance * max_distance)
        queue_free();
}

void Bullet000ParabolaBase::attack_once(Character000Base* enemy) {
    // A landing passes null, so the cast fails and the umbrella check is skipped. The return comes
    // before the base rule, so the covered plant takes no hit from this call.
    if (auto* plant = dynamic_cast<Plant000Base*>(enemy); plant && !is_bounce_) {
        const std::vector<Plant038UmbrellaLeaf*> leaves =
            Plant038UmbrellaLeaf::umbrellas_over(plant->row_col);
        if (!leaves.empty()) {
            for (Plant038UmbrellaLeaf* leaf : leaves)
                leaf->activete_umbrella();
            be_umbrella_bounce();
            return;
        }
    }
    Bullet000NormBase::attack_once(enemy);
    // hit_counted is read after the base call because it tells how that call went.
    if (hit_counted())
        after_hit(enemy);
}

Character000Base* Bullet000ParabolaBase::get_first_be_hit_plant_in_cell(Character000Base* plant) {
    const auto* struck = dynamic_cast<const Plant000Base*>(plant);
    const LawnCell* cell = struck ? struck->plant_cell() : nullptr;
    for (PlacePlantInCell slot : {PlacePlantInCell::Norm, PlacePlantInCell::Shell, PlacePlantInCell::Down}) {
        if (LawnPlant* in = cell ? cell->plant_in(slot) : nullptr)
            return dynamic_cast<Character000Base*>(&in->plant_node());
    }
    print_error(BulletLinear000Base::kErrorNoPlantInCell);
    return nullptr;
}

void Bullet000ParabolaBase::be_umbrella_bounce() {
    if (is_bounce_)
        return;
    // The area is removed so that the shell strikes nobody on its second arc.
    is_bounce_ = true;
    set_z_index(kBounceDepth);
    if (Area2D* area = area_2d_attack())
        area->queue_free();
    if (BulletMovementParabola* movement = parabola_movement())
        movement->reset_parabola_movement_be_umbrella_bounce();
}

}  // namespace lk::game

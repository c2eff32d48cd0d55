/*
 * Runs the whole flight as one coroutine started by _ready: rise, move to the target, wait, fall,
 * blast and removal. The body moves relative to the shell, while the shell itself changes place
 * only once, between rise and fall. init_cannon has to be called first, as the target point is
 * zero until then.
 */
#include "game/bullet/bullet_016_cob_cannon.h"

#include <numbers>

#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/character/components/bomb_component_base.h"

namespace lk::game {

Bullet016CobCannon::Bullet016CobCannon(std::string name) : Bullet000Base(std::move(name)) {}

BombComponentBase* Bullet016CobCannon::bomb_component() const {
    return get_node_as<BombComponentBase>("BombComponent");
}

void Bullet016CobCannon::init_cannon(Vector2 curr_target_global_pos) {
    target_global_pos_ = curr_target_global_pos;
    set_z_index(kDepth);
}

void Bullet016CobCannon::_ready() {
    run(fall());
}

Task Bullet016CobCannon::fall() {
    Node2D* b = body();
    Node2D* shadow = bullet_shadow();
    if (shadow)
        shadow->set_visible(false);
    if (b) {
        Ref<Tween> rise = create_tween(b);
        rise->tween_property(b, &Node2D::position, &Node2D::set_position, Vector2{0.0, -kRiseHeight},
                             kRiseSeconds);
        // A cancelled tween ends the flight here, with no blast.
        if (auto done = co_await rise->finished; done.cancelled())
            co_return;
    }
    // The body keeps its local offset of -1000, so over a target at y 400 it waits at y -600 in an
    // unscaled scene.
    set_global_position(target_global_pos_);
    if (shadow)
        shadow->set_visible(true);
    co_await wait(kHoverSeconds);
    const BattleContext* battle = BattleContext::running();
    BombComponentBase* bomb = bomb_component();
    // The blast area is shifted against the slope value: a value of 40 moves it by -40, which is
    // upwards.
    if (const LawnSlope* roof = battle ? battle->slope : nullptr; roof && bomb) {
        if (Area2D* area = bomb->bomb_area())
            area->translate({0.0, -roof->get_all_slope_y(target_global_pos_.x)});
    }
    if (b) {
        b->set_rotation(turn_degrees() * std::numbers::pi / 180.0);
        Ref<Tween> drop = create_tween(b);
        // The body's drop and the shadow's growth and darkening run together and share one
        // duration, so they end at the same moment.
        drop->set_parallel(true);
        drop->tween_property(b, &Node2D::position, &Node2D::set_position, Vector2{}, fall_seconds());
        if (shadow) {
            drop->tween_property(shadow, &Node2D::scale, &Node2D::set_scale, Vector2{3.5, 3.0},
                                 fall_seconds());
            Color dark = shadow->modulate();
            dark.a = 1.5f;
            drop->tween_property(shadow, &CanvasItem::modulate, &CanvasItem::set_modulate, dark,
                                 fall_seconds());
        }
        if (auto done = co_await drop->finished; done.cancelled())
            co_return;
        b->set_visible(false);
    }
    // The bomb goes off before queue_free because it belongs to the shell's own nodes.
    if (bomb)
        bomb->bomb_once();
    queue_free();
}

}  // namespace lk::game

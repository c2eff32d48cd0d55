/*
 * Carries a flying projectile from its creation parameters to its last hit. create_bullet builds
 * the scene and runs init_bullet before the node enters the tree, because _ready turns the body by
 * the direction set there. From then on the physics step moves it and checks its range, while
 * areas entering the attack area go through is_target to attack_once. The hit counter links the
 * two: is_target refuses further characters once it is full, and attack_once frees the projectile.
 */
#include "game/bullet/bullet_000_norm_base.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/bullet/component/bullet_movement_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/global.h"
#include "game/fx/bullet_effect_000_base.h"

namespace lk::game {

namespace {

// The value of a key when present with the expected type, else the fallback.
template <class T, class Get>
T read(const Bullet000NormBase::BulletParas& paras, Bullet000NormBase::E_InitParasAttr key, T fallback,
       Get get) {
    // An absent key and a value of another type both end in the fallback, so a wrongly typed
    // parameter passes without an error.
    const auto it = paras.find(key);
    if (it == paras.end())
        return fallback;
    const auto* value = (it->second.*get)();
    return value ? T(*value) : fallback;
}

bool read_bool(const Bullet000NormBase::BulletParas& paras, Bullet000NormBase::E_InitParasAttr key,
               bool fallback) {
    return read(paras, key, fallback, &Variant::get_bool);
}

int read_int(const Bullet000NormBase::BulletParas& paras, Bullet000NormBase::E_InitParasAttr key,
             int fallback) {
    return read(paras, key, fallback, &Variant::get_int);
}

Vector2 read_vector(const Bullet000NormBase::BulletParas& paras, Bullet000NormBase::E_InitParasAttr key,
                    Vector2 fallback) {
    return read(paras, key, fallback, &Variant::get_vector2);
}

}  // namespace

Bullet000NormBase::Bullet000NormBase(std::string name) : Bullet000Base(std::move(name)) {}

Bullet000NormBase::~Bullet000NormBase() = default;

void Bullet000NormBase::init_bullet(const BulletParas& bullet_paras) {
    using K = E_InitParasAttr;
    is_activate_lane_ = read_bool(bullet_paras, K::IsActivateLane, default_is_activate_lane);
    lane_ = read_int(bullet_paras, K::BulletLane, -1);
    // Lane 2 gives 2 * 50 + 45 = 145, below lane 3's 195; without a lane (-1) the depth is -5.
    set_z_index(lane_ * kLaneDepth + kDepthInLane);
    start_pos_ = read_vector(bullet_paras, K::Position, Vector2{});
    set_position(start_pos_);
    direction = read_vector(bullet_paras, K::Direction, Vector2{1.0, 0.0});
    // The fallback is the member's present value, so a kind's own state set survives when the
    // creator passes none.
    can_attack_plant_status = read_int(bullet_paras, K::CanAttackPlantState, can_attack_plant_status);
    can_attack_zombie_status = read_int(bullet_paras, K::CanAttackZombieState, can_attack_zombie_status);
}

Bullet000NormBase::BulletParas Bullet000NormBase::get_bullet_paras() const {
    using K = E_InitParasAttr;
    // Position is the present place, not start_pos_, so a projectile made from these parameters
    // measures its range afresh from here. Enemy and EnemyGloPos are not included.
    return {{K::IsActivateLane, is_activate_lane_},
            {K::BulletLane, int64_t(lane_)},
            {K::Position, position()},
            {K::Direction, direction},
            {K::CanAttackPlantState, int64_t(can_attack_plant_status)},
            {K::CanAttackZombieState, int64_t(can_attack_zombie_status)}};
}

Area2D* Bullet000NormBase::area_2d_attack() const {
    if (!area_2d_attack_)
        area_2d_attack_ = WeakRef<Area2D>(get_node_as<Area2D>("Area2DAttack"));
    return area_2d_attack_.get();
}

BulletEffect000Base* Bullet000NormBase::bullet_effect() const {
    return bullet_effect_.get();
}

BulletMovementBase* Bullet000NormBase::movement_component() const {
    if (!movement_component_)
        movement_component_ =
            WeakRef<BulletMovementBase>(get_node_as<BulletMovementBase>("MovementComponent"));
    return movement_component_.get();
}

void Bullet000NormBase::_enter_tree() {
    // Looked up once only: after the effect has been used, entering the tree again must not search
    // for another.
    if (!effect_looked_up_) {
        effect_looked_up_ = true;
        bullet_effect_ = WeakRef<BulletEffect000Base>(get_node_as<BulletEffect000Base>("BulletEffect"));
    }
}

void Bullet000NormBase::_ready() {
    if (Node2D* b = body()) {
        b->set_rotation(direction.angle());
        if (is_rotate) {
            Ref<Tween> spin = create_tween(b);
            spin->set_loops(0);
            // The turn is relative, so the spin starts from the flight angle set above instead of
            // turning towards a fixed angle.
            spin->tween_property(b, &Node2D::rotation, &Node2D::set_rotation, 2.0 * std::numbers::pi,
                                 kRotateSeconds)
                ->as_relative();
        }
    }
    // Guards against a second connection if _ready runs again; with two, one entering area would
    // be handled twice.
    if (!connected_) {
        connected_ = true;
        if (Area2D* area = area_2d_attack())
            area->area_entered.connect(this,
                                       [this](Area2D* other) { _on_area_2d_attack_area_entered(other); });
    }
    set_physics_process(true);
}

void Bullet000NormBase::_physics_process(double delta) {
    if (BulletMovementBase* movement = movement_component())
        movement->physics_process_bullet_move(delta);
    // Squared lengths avoid a root. start_pos_ is in the container's coordinates and the other
    // point is global, so the distance holds only while the container lies at the global origin.
    if ((global_position() - start_pos_).length_squared() > max_distance * max_distance)
        queue_free();
}

bool Bullet000NormBase::is_target(const Character000Base& character, const Area2D& area) const {
    switch (character.character_type()) {
        case CharacterType::Plant:
            // The states are bit sets and one shared bit is enough: status 2 against a set of 1
            // gives 0 and is refused, against 3 it gives 2 and passes.
            if (bullet_camp == CharacterType::Plant ||
                (character.curr_be_attack_status() & can_attack_plant_status) == 0)
                return false;
            break;
        case CharacterType::Zombie:
            if (area.name() == "Area2DSweep" || bullet_camp == CharacterType::Zombie ||
                (character.curr_be_attack_status() & can_attack_zombie_status) == 0)
                return false;
            break;
        case CharacterType::Null:
            print_line(character.name());
            print_error(kErrorNotCharacter);
            return false;
    }
    if (is_attack_num_full())
        return false;
    // With the lane test off, a character in whichever lane passes.
    return !is_activate_lane_ || character.lane == lane_;
}

void Bullet000NormBase::_on_area_2d_attack_area_entered(Area2D* area) {
    // queue_free takes effect later, so more areas can still arrive after the last hit; they are
    // dropped here.
    if (!area || is_queued_for_deletion())
        return;
    auto* character = area->owner_object_as<Character000Base>();
    if (character && is_target(*character, *area))
        attack_once(character);
}

void Bullet000NormBase::attack_once(Character000Base* enemy) {
    // Counted before the test, so a call past the limit still raises the counter, and
    // hit_counted() then tells overrides that it did nothing. With max_attack_num 1, the first
    // call makes 1 and strides on to the damage; a second makes 2 and returns.
    ++curr_attack_num_;
    if (max_attack_num != -1 && curr_attack_num_ > max_attack_num)
        return;
    _attack_enemy(enemy);
    if (type_bullet_SFX != SoundManager::TypeBulletSFX::Null) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_bullet_attack_SFX(type_bullet_SFX);
    }
    // Must come before the projectile is freed, since the effect is still its child until it is
    // activated.
    activate_effect(enemy);
    if (is_attack_num_full())
        queue_free();
}

void Bullet000NormBase::activate_effect(Character000Base* enemy) {
    BulletEffect000Base* effect = bullet_effect_.get();
    // The effect plays once and then belongs to the container: forget it before it can go stale.
    bullet_effect_ = {};
    if (!effect || !effect->is_bullet_effect)
        return;
    if (enemy) {
        // Only x is taken from the hurt box; the effect keeps its own height. Without an enemy or
        // a hurt box it plays where it is.
        if (const HurtBoxComponent* hurt_box = enemy->hurt_box_component())
            effect->set_global_position(Vector2(hurt_box->global_position().x, effect->global_position().y));
    }
    effect->activate_bullet_effect();
}

void Bullet000NormBase::_attack_enemy(Character000Base* enemy) {
    if (!enemy)
        return;
    if (enemy->character_type() == CharacterType::Zombie)
        _attack_zombie(enemy);
    else if (enemy->character_type() == CharacterType::Plant)
        _attack_plant(enemy);
}

void Bullet000NormBase::_attack_zombie(Character000Base* zombie) {
    zombie->be_attacked_bullet(attack_value, bullet_mode, true, trigger_be_attack_sfx);
}

void Bullet000NormBase::_attack_plant(Character000Base* plant) {
    // The plant that was touched need not be the one damaged: an override can name another or
    // return null, and then no damage is dealt.
    if (Character000Base* hit = get_first_be_hit_plant_in_cell(plant))
        hit->be_attacked_bullet(attack_value, bullet_mode, true, trigger_be_attack_sfx);
}

Character000Base* Bullet000NormBase::get_first_be_hit_plant_in_cell(Character000Base* plant) {
    return plant;
}

Bullet000NormBase* create_bullet(BulletType kind, const Bullet000NormBase::BulletParas& bullet_paras,
                                 Node& container) {
    const Global* global = Global::singleton();
    // Without a Global, a temporary registry supplies the scene.
    const PackedScene scene =
        global ? global->bullet_registry().get_bullet_scenes(kind) : BulletRegistry().get_bullet_scenes(kind);
    std::unique_ptr<Node> node = scene.instantiate();
    if (!node)
        return nullptr;
    // For a moment both pointers own the same object. On a failed cast bullet is empty and node
    // frees the scene; on success node must let go before either goes out of scope, or it would be
    // deleted twice.
    std::unique_ptr<Bullet000NormBase> bullet(dynamic_cast<Bullet000NormBase*>(node.get()));
    if (!bullet) {
        print_error("projectile kind " + std::to_string(int(kind)) +
                    ": its scene is not a flying projectile");
        return nullptr;
    }
    node.release();
    bullet->init_bullet(bullet_paras);
    // The container takes ownership; the caller gets a plain pointer that is valid only until the
    // projectile frees itself.
    return container.add_child(std::move(bullet));
}

}  // namespace lk::game

#pragma once
// Zombie000Base: the root of every zombie scene. It carries the zombie's state that the rest of the
// battle reads and writes (its wave, whether it attacks, runs away, swims, climbs out of the ground or
// walks on the roof slope), its settings towards plants (ladders, squash-like plants) and the lane
// change that detectors and the zombie manager follow. Kinds derive from it.
//
// In battle it wires its components, each where the scene has it: hit points to the body stages and,
// at death, to the attack (disabled for Death) and the loot rolls; the attack state to the movement's
// IsAttack stop, to is_attack and to the on-attack box; hypnosis to the hurt boxes, the attack and the
// walk; the speed product to the movement and the attack; the animation's end to the movement; the
// slope correction to its own y.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/time/task.h"
#include "game/character/character_000_base.h"

namespace lk::game {

class AttackComponentBase;
class DropItemComponent;
class HpComponentZombie;
class HpStageChangeComponent;
class HurtBoxComponentZombie;
class MoveComponent;

class Zombie000Base : public Character000Base {
  public:
    // E_BeAttackStatusZombie: the bits of curr_be_attack_status.
    static constexpr int kIsNorm = 1;
    static constexpr int kIsJump = 2;
    static constexpr int kIsDownPool = 4;
    static constexpr int kIsSky = 8;
    static constexpr int kIsDownGround = 16;
    static constexpr int kIsJumpInPool = 32;

    // The keys of the creation dictionary, in this order.
    enum class E_ZInitAttr {
        CharacterInitType,
        Lane,
        CurrZombieRowType,
        CurrWave,
        IsMiniZombie,
        IsBigZombie,
        IsPotZombie,
        IsZombieMode
    };
    using InitDict = std::map<E_ZInitAttr, Variant>;

    static constexpr double kSwimmingChangeSeconds = 0.2;
    // A zombie that starts at or beyond this x walks kOutBattlefieldSpeed times as fast until it is on
    // the lawn, looked at every kOutBattlefieldCheckSeconds of game time.
    static constexpr double kBattlefieldEndX = 800.0;
    static constexpr double kOutBattlefieldSpeed = 2.0;
    static constexpr double kOutBattlefieldCheckSeconds = 0.3;
    static constexpr double kMoweredFlattenSeconds = 0.25;

    explicit Zombie000Base(std::string name, ZombieType zombie_type = ZombieType::Z001Norm);

    ZombieType zombie_type;
    ZombieType get_zombie_type() const override { return zombie_type; }

    // Settings of the kind's scene.
    int init_be_attack_status = kIsNorm;
    bool is_ignore_ladder = false;               // bites laddered plants and never climbs
    bool is_trigger_squash_pos_judge = false;    // squash-like plants count it only once it has passed them
    bool is_trigger_tall_nut_stop_jump = false;  // a tall plant may stop its current jump

    // State.
    int curr_wave = -1;
    bool is_attack = false;  // follows the attack component
    bool like_coriander = false;
    bool is_run_end = false;  // turned back to run off the lawn to the right
    bool is_roofing = false;  // on the roof slope (written by the movement)
    bool is_swimming = false;
    bool is_body_up_from_ground = false;
    bool is_mini_zombie = false;
    bool is_big_zombie = false;
    bool is_pot_zombie = false;
    bool is_seaweed = false;  // a seaweed zombie of the final wave; set before it enters

    // Before entering: missing keys keep their defaults.
    void init_zombie(const InitDict& dict);
    // Before the start-up: speed, size, hit points and stages of a mini or big zombie.
    void update_mini_zombie();
    void update_big_zombie();

    HpComponentZombie* zombie_hp() const;
    HurtBoxComponentZombie* zombie_hurt_box() const;
    HpStageChangeComponent* hp_stage_change_component() const;
    // The scene's "AttackComponent" and "DropItemComponent"; null when absent.
    AttackComponentBase* attack_component() const;
    DropItemComponent* drop_item_component() const;

    // Moves the zombie to another lane; lane holds the new one when the signal is emitted.
    void update_lane(int new_lane);
    // The roof slope's correction of the zombie's own y.
    void move_y_zombie(double move_y);

    // The scene's unique "MoveComponent"; null when the zombie has none.
    MoveComponent* move_component() const;
    // The roof slope under the zombie as a unit direction (zero when it leaves), for the movement.
    void update_move_dir_y_correct(Vector2 direction);
    // A ladder on the lawn lifts the zombie over it.
    void start_climbing_ladder();
    // A tall plant stops the zombie's jump over it; nothing for a zombie that does not jump.
    virtual void jump_be_stop(const Character000Base& /*plant*/) {}
    // Holds the walk for kSwimmingChangeSeconds, then shows the shadow exactly when not swimming.
    virtual void change_is_swimming(bool value);

    // Mini or big scaling first, then the character's start-up.
    void _ready() override;
    void ready_norm_signal_connect() override;
    // After the base: the status from its setting; the detector bites laddered plants only when the
    // zombie ignores ladders; a zombie off the battlefield hurries onto it.
    void ready_norm() override;
    // After the base: a figure does not walk.
    void ready_show() override;
    // An explosion: the value lost through every layer without drops or hit sound and without death
    // words; a zombie it kills frees itself.
    virtual void be_bomb(int attack_value, bool is_cherry_bomb = false);
    // A lawn mower runs the zombie over: its body hit points go without drops or death words, it stops
    // walking and animating, its body turns flat in kMoweredFlattenSeconds and hides, then whatever armour
    // is left goes too and the zombie frees itself.
    virtual void be_mowered_run(const Node2D& lawn_mover);
    // A strong wind; only zombies in the sky react.
    virtual void be_blow_away() {}
    // Every hit point lost without drop; the zombie stays.
    void character_death_not_disappear() override;
    // Dead without death words, 9999999 lost (with drops and sound), freed at the end of the frame.
    void character_death_disappear() override;

    Signal<> signal_lane_update;
    // Every loss of hit points, all layers together, with the zombie's wave.
    Signal<int, int> signal_zombie_hp_loss;

  private:
    Task hold_walk_while_swimming_changes();
    Task walk_onto_battlefield();
    Task flatten_by_mower();

    mutable WeakRef<MoveComponent> move_component_;
};

}  // namespace lk::game

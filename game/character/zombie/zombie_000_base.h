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
// slope correction to its own y; the swim box's reports to change_is_swimming; at death also the entry
// sound (stopped), the butter (ended) and the swim box (told).
//
// Statuses combine through the speed product (Character000Base): freeze, butter, garlic and slowing
// each store their own factor, so none compounds with itself; a zombie frozen and buttered moves again
// only when both have ended. The garlic pause, the off-battlefield check and the butter run on game
// time (held by pauses), as does the swim switch, so a battle plays alike at every game speed; only the
// pops of a mowed zombie's limbs wait on real time.
//
// Deaths: be_bomb, be_chomper_eat and be_squash switch the death language off for the blow and free a
// zombie they kill at once (a burning blast, on a zombie not swimming, leaves its burnt figure);
// be_mowered_run scatters the limbs first (or sets off the kind's blast); character_death_disappear removes
// the zombie without death language; every other death leaves the body to its death clip.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/character/character_000_base.h"
#include "game/character/resource_body_change.h"
#include "game/fx/butter_splat.h"

namespace lk {
class AudioStreamPlayer;
}  // namespace lk

namespace lk::game {

class AttackComponentBase;
class DropItemComponent;
class HpComponentZombie;
class HpStageChangeComponent;
class HurtBoxComponentZombie;
class MoveComponent;
struct ZombieFamily;

class Zombie000Base : public Character000Base {
  public:
    // E_BeAttackStatusZombie: the bits of curr_be_attack_status.
    static constexpr int kIsNorm = 1;
    static constexpr int kIsJump = 2;
    static constexpr int kIsDownPool = 4;
    static constexpr int kIsSky = 8;
    static constexpr int kIsDownGround = 16;
    static constexpr int kIsJumpInPool = 32;

    // The keys of the creation dictionary.
    using E_ZInitAttr = ZombieInitAttr;
    using InitDict = ZombieInitDict;

    // What a magnet can take from a zombie: one of its armour layers, or an item that is no layer.
    enum class IronType { Null, IronArmor1, IronArmor2, IronItem };

    static constexpr double kSwimmingChangeSeconds = 0.2;
    static constexpr int kLikeCorianderPercent = 40;
    static constexpr double kMiniScale = 0.5;  // the size is set, not multiplied: mini and big is 1.5
    static constexpr double kBigScale = 1.5;
    static constexpr int kSquashValue = 1800;
    static constexpr double kButterSeconds = 4.0;
    static constexpr std::string_view kButterTexture = ButterSplat::kTexture;
    static constexpr Vector2 kButterOnHead{20.0, 10.0};
    static constexpr double kGarlicPauseSeconds = 0.5;
    static constexpr double kGarlicGlideSeconds = 1.0;
    static constexpr double kGarageGlideSeconds = 1.5;
    static constexpr int kGarageLane = 1;
    static constexpr double kGarageTurnX = 400.0;
    static constexpr double kFadeSeconds = 1.0;
    static constexpr double kSinkDepth = 80.0;
    static constexpr double kSinkSeconds = 2.0;
    static constexpr double kMoweredFlattenSeconds = 0.25;
    static constexpr double kLimbGapSeconds = 0.1;
    static constexpr int kMowerFinish = 999999;
    static constexpr std::string_view kZombieDeathBomb = "Body/ZombieDeathBomb";
    // The head, the first of these paths that exists (the butter sits on it).
    static constexpr std::array<std::string_view, 7> kHeadPaths = {
        "Body/BodyCorrect/Anim_head/Anim_head1",
        "Body/BodyCorrect/Anim_head1",
        "Body/BodyCorrect/Zombie_head",
        "Body/BodyCorrect/Head/Anim_head1",
        "Body/BodyCorrect/Zombie_catapult_driver_head",
        "Body/BodyCorrect/Boss_head",
        "Body/BodyCorrect/Rider1/Head/Anim_head1"};  // the bobsled team's front rider
    // A zombie that starts at or beyond this x walks kOutBattlefieldSpeed times as fast until it is on
    // the lawn, looked at every kOutBattlefieldCheckSeconds of game time.
    static constexpr double kBattlefieldEndX = 800.0;
    static constexpr double kOutBattlefieldSpeed = 2.0;
    static constexpr double kOutBattlefieldCheckSeconds = 0.3;

    explicit Zombie000Base(std::string name, ZombieType zombie_type = ZombieType::Z001Norm);

    ZombieType zombie_type;
    ZombieType get_zombie_type() const override { return zombie_type; }

    // Settings of the kind's scene.
    int init_be_attack_status = kIsNorm;
    IronType iron_type = IronType::Null;
    WeakRef<Node2D> iron_node;                    // the iron's picture, hidden when a magnet takes it
    Ref<ResourceBodyChange> body_change_on_pool;  // a Both zombie's pool looks (shown in a pool row)
    std::string sfx_enter_name;                   // played once at the battle set-up
    bool is_ignore_ladder = false;                // bites laddered plants and never climbs
    bool is_trigger_squash_pos_judge = false;     // squash-like plants count it only once it has passed them
    bool is_trigger_tall_nut_stop_jump = false;   // a tall plant may stop its current jump

    // State.
    int curr_wave = -1;
    ZombieRowType curr_zombie_row_type = ZombieRowType::Land;  // lane changes keep to rows of this type
    bool is_attack = false;                                    // follows the attack component
    bool is_walk = true;                                       // always !is_attack
    bool like_coriander = false;
    bool is_run_end = false;  // turned back to run off the lawn to the right
    bool is_roofing = false;  // on the roof slope (written by the movement)
    bool is_swimming = false;
    bool is_body_up_from_ground = false;
    bool is_mini_zombie = false;
    bool is_big_zombie = false;
    bool is_pot_zombie = false;
    bool is_seaweed = false;  // a seaweed zombie of the final wave; set before it enters
    bool is_sfxing = false;   // the entry sound still plays
    Node2D* head_node() const { return head_node_.get(); }
    Node2D* butter_splat() const { return butter_splat_.get(); }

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

    // Follows the attack component (the snorkel also surfaces and dives with it).
    virtual void change_is_attack(bool value);
    // In a pool row the pool looks of body_change_on_pool show, elsewhere its land looks.
    void zombie_row_type_both_body_update();
    // The first existing head path becomes head_node; a zombie without one is reported (the spider imp
    // has none).
    void update_head_node();

    // Moves the zombie to another lane; lane holds the new one when the signal is emitted.
    void update_lane(int new_lane);
    // Bitten garlic: "yuck", a 0.5 s stop, then a glide to a random neighbouring lane of the zombie's
    // row type over 1 s without biting. With no such lane it stays in its own and walks on.
    void update_lane_on_eat_garlic();
    // In a garage level, a zombie left of x 400 in another lane glides into lane 1.
    void update_lane_garage();
    // The roof slope's correction of the zombie's own y.
    void move_y_zombie(double move_y);

    // The scene's "AttackComponent": the family's bite unless the kind attacks in its own way.
    virtual std::unique_ptr<AttackComponentBase> make_attack_component(const ZombieFamily& family) const;
    // The ordinary bite or the gourmet's swallow, as the family names.
    static std::unique_ptr<AttackComponentBase> make_family_bite(const ZombieFamily& family);

    // The scene's unique "MoveComponent"; null when the zombie has none.
    MoveComponent* move_component() const;
    // The roof slope under the zombie as a unit direction (zero when it leaves), for the movement.
    void update_move_dir_y_correct(Vector2 direction);
    // A ladder on the lawn lifts the zombie over it.
    void start_climbing_ladder();
    // A tall plant stops the zombie's jump over it; nothing for a zombie that does not jump.
    virtual void jump_be_stop(const Character000Base& /*plant*/) {}
    // Holds the walk for kSwimmingChangeSeconds of game time, then
    // shows the shadow exactly when not swimming.
    virtual void change_is_swimming(bool value);

    // Mini or big scaling first, then the character's start-up.
    void _ready() override;
    // In a garage battle: update_lane_garage (kinds that step on their own call it too).
    void _physics_process(double delta) override;
    void ready_norm_signal_connect() override;
    // After the base: the status from its setting; the detector bites laddered plants only when the
    // zombie ignores ladders; a zombie off the battlefield hurries onto it.
    void ready_norm() override;
    // After the base: a figure does not walk.
    void ready_show() override;
    // An explosion: the value lost through every layer without drops or hit sound and without death
    // words; a zombie it kills frees itself.
    virtual void be_bomb(int attack_value, bool is_cherry_bomb = false);
    virtual void be_chomper_eat(int attack_value);
    // The four machine and giant kinds take the loss with their death language on and stay.
    virtual void be_squash(int attack_value = kSquashValue);
    void be_magnet_iron();
    virtual void loss_iron_item();
    // Stops the zombie (factor Butter 0) with the splat on its head; the last hit's time decides the
    // end. Nothing for a dead zombie or the boss.
    virtual void be_butter(double butter_time = kButterSeconds, std::string_view texrure = kButterTexture);
    // The butter ends: factor Butter 1, the splat hidden.
    virtual void butter_end();
    void death_stop_butter();
    void be_grap_in_pool();
    // A lawn mower runs the zombie over: it dies in place without drops or death words. One that carries
    // kZombieDeathBomb hides its body, sets the blast off and frees itself; any other's armour runs through
    // its stages and falls, its body turns flat in kMoweredFlattenSeconds and hides, its limbs are thrown up
    // one by one at the mower's x, kLimbGapSeconds of real time apart; it frees itself when its body has
    // hidden, on game time, and the limbs pop on in its lane row.
    virtual void be_mowered_run(const Node2D& lawn_mover);
    void zombie_up_from_tombstone(double anim_multiply);
    void zombie_up_from_ground(double up_time = 1.0);
    // A strong wind; only zombies in the sky react.
    virtual void be_blow_away() {}
    // Crushing a caltrop or spike rock punctures the crusher (the machines that roll are wrecked);
    // nothing for the others.
    virtual void be_caltrop() {}
    // Every hit point lost without drop, armour or not (a grabbed zombie must not walk on); it stays.
    void character_death_not_disappear() override;
    // Dead without death words, 9999999 lost (with drops and sound), freed at the end of the frame.
    void character_death_disappear() override;

    // Whether the zombie may set a resting lawn mower off now (a digger that tunnels with its pickaxe may
    // not); signal_can_trigger_mower tells a waiting mower when it may.
    virtual bool can_trigger_mower() const { return true; }
    Signal<> signal_can_trigger_mower;

    Signal<> signal_lane_update;
    // Every loss of hit points, all layers together, with the zombie's wave.
    Signal<int, int> signal_zombie_hp_loss;

    // Animation callbacks.
    void _fade_and_remove();
    void in_water_death_start();
    void play_falling();

  private:
    Task hold_walk_while_swimming_changes();
    Task walk_onto_battlefield();
    Task garlic_pause();
    Task mower_scatter(double mower_x);
    Task rise_from_ground(double up_time);
    Task rise_from_tombstone(double anim_multiply);
    // The zombie glides under the lane's row to its creation marker's y over seconds, not biting.
    void glide_to_lane(int new_lane, double seconds);
    // The loss of a bomb, chomper or squash without death language; a zombie it kills frees itself,
    // leaving its burnt figure when is_burnt.
    void instant_kill_loss(int attack_value, bool is_burnt = false);
    void read_row_type();

    mutable WeakRef<MoveComponent> move_component_;
    WeakRef<Node2D> head_node_;
    WeakRef<Node2D> butter_splat_;
    WeakRef<AudioStreamPlayer> sfx_enter_;
    Timer* butter_timer_ = nullptr;
    bool row_type_given_ = false;
    bool in_garage_ = false;
    bool gliding_ = false;
};

}  // namespace lk::game

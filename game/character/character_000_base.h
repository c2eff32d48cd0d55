#pragma once
// Character000Base: the common root of every plant and zombie (Plant000Base and Zombie000Base derive
// from it, each kind from one of those). It holds what all characters share: the lane, the facing, the
// three ways of starting (battle, figure on show, garden plant), the speed factors multiplied into one
// product, the status timers of slowing, freezing and poisoning, death in its variants, and the damage
// and status operations through which plants, zombies, projectiles and items act on each other.
//
// A character is assembled from the components its scene builder adds as children. Every scene
// provides, by unique name: "Body" (BodyCharacter), "HurtBoxComponent", "HpComponent", "AnimComponent"
// and "Shadow"; "CreateSunComponent" and "AttackComponent" are plain children where a kind has them.
// Its creator applies the creation dictionary (init type, zombie mode, lane) before the character
// enters the tree; entering runs the components' start-up first (children first), then the start-up of
// the init type. A battle character draws its random speed at the end of the frame it entered in, after
// every subclass's set-up, so its first product reaches every component wired by then.
//
// Every speed-factor change emits the product of all factors in force (1.0 with none), changed or
// not. The status timers are one-shot children made on first use, game-time (they stand still with a
// paused tree); a new status of a kind restarts its timer only when its time is longer than the time
// left, except that a new freeze's ice block always lasts as long as the freeze then will. The poison
// drain is a task of the character: 1 hit point every 0.05 s of unpaused scaled time while the poison
// timer runs; there is one drain per character, so a further poisoning only lengthens the timer.
//
// Death (character_death) runs once whichever path leads to it: a second call changes nothing, so the
// death signal goes out exactly once.
//
// Kind-specific exceptions of the base (the ice machine's freeze, the squash, caltrop and spike rock
// when flattened, the gourmet as crusher) are decided by get_plant_type / get_zombie_type, which the
// plant and zombie bases answer. A kind that pauses something of its own while frozen (the
// jack-in-the-box's fuse) adds that in its overrides of be_ice_freeze and the freeze's end.
// All on the game thread.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/core/bullet_registry.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class AnimComponentBase;
class BodyCharacter;
struct CharacterKindEntry;
class HpComponent;
class HurtBoxComponent;

class Character000Base : public Node2D {
  public:
    enum class E_CharacterInitType { IsNorm, IsShow, IsGarden };
    enum class E_TimerType { IceDecelerate, IceFreeze, Butter, Poisoned };
    // The keys of the speed product, in declaration order.
    enum class E_Influence_Speed_Factor {
        InitRandomSpeed,     // drawn once at the start of a battle character
        IceDecelerateSpeed,  // 0.5 while slowed
        PoisonedSpeed,       // 0.8 while poisoned
        IceFreezeSpeed,      // 0 while frozen
        HammerZombieSpeed,   // a zombie rising from a tombstone
        GlissorHp,           // set by nothing
        Butter,              // 0 while buttered
        EatGarlic,           // 0 for the pause after biting garlic
        OutBattlefield,      // 2 until a zombie that started off the lawn is on it
    };
    static constexpr size_t kFactorCount = size_t(E_Influence_Speed_Factor::OutBattlefield) + 1;
    static constexpr size_t kTimerCount = size_t(E_TimerType::Poisoned) + 1;

    static constexpr double kIceDecelerateSpeed = 0.5;
    static constexpr double kPoisonedSpeed = 0.8;
    static constexpr int kIceFreezeLoss = 20;
    static constexpr int kGourmetFlattenLoss = 6000;
    static constexpr double kPoisonStep = 0.05;
    static constexpr Color kIceDecelerateColor{0.0f, 125.0f / 255.0f, 1.0f};               // "007dff"
    static constexpr Color kIceFreezeColor{0.0f, 119.0f / 255.0f, 243.0f / 255.0f, 1.0f};  // "0077f3ff"
    static constexpr Color kPoisonedColor{235.0f / 255.0f, 95.0f / 255.0f, 193.0f / 255.0f,
                                          1.0f};  // "eb5fc1ff"

    explicit Character000Base(std::string name);

    // Settings and state, set by the scene builder and the creation dictionary before entering.
    std::vector<WeakRef<Node2D>> node_no_change_direction;    // keep their on-screen facing
    std::vector<WeakRef<Node2D>> node_follow_body_direction;  // mirrored with the body's facing
    std::vector<WeakRef<Node2D>> node2d_detect_in_slope;      // follow the roof slope
    bool is_zombie_mode = false;
    Vector2 random_speed_range{0.9, 1.1};
    int lane = -1;
    bool is_hypno = false;
    double time_ice_end_decelerate = 5.0;
    bool is_can_death_language = true;
    bool is_death = false;
    bool is_idle = true;
    bool is_show = false;
    E_CharacterInitType character_init_type = E_CharacterInitType::IsNorm;

    // The attack status: one bit of the plant or zombie status set (1 is normal for both). Attackers
    // hold a mask of the bits they can hit. Every assignment emits signal_status_update.
    int curr_be_attack_status() const { return curr_be_attack_status_; }
    void set_curr_be_attack_status(int status);

    int direction_x_root() const { return direction_x_root_; }
    int direction_x_body() const { return direction_x_body_; }

    // The factor in force, if it was ever set.
    std::optional<double> influence_speed_factor(E_Influence_Speed_Factor factor) const;
    double speed_factor_product() const;
    // A status timer, or null before its first use.
    Timer* all_timer(E_TimerType type) const { return all_timer_[size_t(type)]; }
    // The freeze overlay in force, or null.
    Node* ice_effect() const { return ice_effect_.get(); }

    // The children every scene provides (null when the scene lacks one).
    BodyCharacter* body() const;
    HurtBoxComponent* hurt_box_component() const;
    HpComponent* hp_component() const;
    AnimComponentBase* anim_component() const;
    Node2D* shadow() const;

    // The kind, answered by the plant and zombie bases.
    virtual PlantType get_plant_type() const { return PlantType::Null; }
    virtual ZombieType get_zombie_type() const { return ZombieType::Null; }
    CharacterType character_type() const;

    // Facing
    virtual void update_direction_x_root(int direction_x);
    virtual void update_direction_x_body(int direction_x);

    // The kind's own components, added by the scene builder after the shared frame (and, for a
    // zombie, its battle components); nothing in the base.
    virtual void add_kind_components(const CharacterKindEntry& /*entry*/) {}

    // Start-up
    virtual void ready_norm_signal_connect();
    virtual void ready_norm();
    virtual void ready_show();
    virtual void ready_garden();
    virtual void init_random_speed();
    virtual void update_speed_factor(double value, E_Influence_Speed_Factor factor);

    // Death
    virtual void death_language() {}
    virtual void character_death();
    virtual void be_attack_to_death(bool trigger_be_attack_SFX = true);
    virtual void character_death_not_disappear() {}
    virtual void character_death_disappear();

    // Damage
    virtual void be_attacked_bullet(int attack_value, AttackMode bullet_mode = AttackMode::Norm,
                                    bool is_drop = true, bool trigger_be_attack_SFX = true);
    // Whether the character is dead after the blow.
    virtual bool be_attacked_hammer(int attack_value);
    virtual void be_zombie_eat(int attack_value, Character000Base* attack_zombie);
    virtual void be_zombie_eat_once(Character000Base* attack_zombie);
    virtual void be_hypno();
    virtual void be_flattened_from_enemy(Character000Base* character);
    virtual void be_flattened();
    virtual void be_flattened_gourmet();

    // Status
    virtual void be_ice_decelerate(double time);
    virtual void _on_ice_decelerate_timer_timeout();
    virtual void be_ice_freeze(double time, double new_time_ice_end_decelerate);
    virtual void _on_ice_freeze_timer_timeout();
    virtual void be_poisoned(double time);
    virtual void cancel_ice();
    virtual void _on_poisonded_timer_timeout();

    // Dispatches on character_init_type to ready_norm, ready_show or ready_garden.
    void _ready() override;

    Signal<double> signal_update_speed;
    Signal<> signal_character_death;
    Signal<> signal_character_be_hypno;
    Signal<int> signal_direction_x_root_update;
    Signal<int> signal_direction_x_body_update;
    Signal<> signal_status_update;

  protected:
    // The status timer of the type, made on first use with on_end as its expiry.
    Timer* status_timer(E_TimerType type, std::function<void()> on_end);
    // The rule of every status: restart only when time is longer than the time left.
    static void restart_status_timer(Timer* timer, double time);

  protected:
    // Stores a factor without announcing the product (a dance troupe member reports it to its troupe).
    void store_speed_factor(double value, E_Influence_Speed_Factor factor) {
        influence_speed_factors_[size_t(factor)] = value;
    }

  private:
    Task poison_drain();
    bool poison_draining_ = false;
    bool death_signalled_ = false;
    Timer* base_status_timer(E_TimerType type);
    template <class T>
    T* child_by_unique_name(WeakRef<T>& cache, std::string_view path) const;

    std::array<std::optional<double>, kFactorCount> influence_speed_factors_{};
    std::array<Timer*, kTimerCount> all_timer_{};  // children of this node
    WeakRef<Node> ice_effect_;
    int curr_be_attack_status_ = 1;
    int direction_x_root_ = 1;
    int direction_x_body_ = 1;

    mutable WeakRef<BodyCharacter> body_;
    mutable WeakRef<HurtBoxComponent> hurt_box_component_;
    mutable WeakRef<HpComponent> hp_component_;
    mutable WeakRef<AnimComponentBase> anim_component_;
    mutable WeakRef<Node2D> shadow_;
};

}  // namespace lk::game

#pragma once
// Zombie026Boss: the giant robot of the boss levels. It never walks: it stands at the right of the
// lawn in lane 2 and acts through timers, its hit points and the ends of its animations (its
// BossAnimController):
// - a spawn cycle summoning a zombie of the current phase's kinds into a random row every 5, 4 or 2 s;
// - head attacks: the head comes down, glows with fire or ice and throws a ball down one row
//   (BossBallManager, child "Ball");
// - stomps on the back columns of a row (BOSSstompComponent, child "STOMP");
// - once it has lost a fifth of its total, periodic bungee drops of three zombies and RV crushes.
// Activities exclude each other; a frozen boss starts none. It can be hurt only from its entry to its
// first action and while its head is down (the hurt-box windows); invisible BossClones on the other
// rows catch hits there and forward them. At 2 body hit points or fewer it retracts its head if it is
// down, plays its death (flash, explosion, sounds from the clip's call track), stops the music and
// drops the trophy. The battle creates it once per boss level, calls start_boss_enter, awaits
// boss_enter_finished and, after "ready, set, plant", start_boss_game. With the creation kind IsShow it
// only shows its head idle. Its clips work the little driver in its head (BossDriver); the developer
// keys P and K (BungeeController, RVKey) start a bungee drop or an RV crush by hand. A drop or RV chosen
// while the boss was busy waits, and runs at its next return to idle.
//
// Timers run on the game clock and a freeze pauses every one of them (the pause list); summoned
// zombies and bungee zombies are made by the zombie manager, by kind, as waves make theirs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/character/zombie/boss/boss_anim_controller.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/random_source.h"

namespace lk::game {

class BossBallManager;
class BossClone;
class BossSound;
class BOSSstompComponent;

class Zombie026Boss : public Zombie000Base {
  public:
    enum class BallType { FIRE = 0, ICE = 1 };
    enum class PendingAction { NONE, BUNGEE, RV };
    using Cell = std::array<int, 2>;  // row, column
    using CrushGroup = std::vector<Cell>;

    // The design's placement is a screen point; the battle camera stands at (-150, 0).
    static constexpr Vector2 kBattleScreenPosition{840.0, 363.0};
    static constexpr Vector2 kShowScreenPosition{888.0, 363.0};
    static constexpr int kDepth = 1000;
    static constexpr int kHeadEffectDepth = 2000;
    static constexpr int kDeathHp = 2;
    static constexpr double kFadeInSeconds = 0.2;
    static constexpr double kSpawnDelaySeconds = 1.0;
    static constexpr double kHeadIdleSeconds = 3.0;
    static constexpr double kPendingHeadAttackDelay = 3.0;
    static constexpr double kFirstCoolDownSeconds = 50.0;
    static constexpr int kPeriodicAfterHeadAttackHp = 45000;
    static constexpr double kPeriodicArmRatio = 0.8;
    static constexpr double kRvAllowedRatio = 0.5;
    static constexpr std::array<int, 3> kBungeeColumns = {1, 2, 3};
    static constexpr std::string_view kSpawnMarker = "Body/BodyCorrect/Boss_outerarm_hand/SpawnMarker";
    static constexpr std::string_view kHeadPart = "Body/BodyCorrect/Boss_head";
    static constexpr std::string_view kFireParticles = "Body/BodyCorrect/Boss_head/HeadFire";
    static constexpr std::string_view kIceParticles = "Body/BodyCorrect/Boss_head/HeadIce";
    static constexpr std::string_view kEyeGlow = "Body/BodyCorrect/Boss_eyeglow_blue";
    static constexpr std::string_view kMouthGlow = "Body/BodyCorrect/Boss_mouthglow_blue";
    static constexpr std::string_view kRvPart = "Body/BodyCorrect/RV";
    static constexpr std::string_view kBungeePart = "Body/BodyCorrect/bungee";
    static constexpr std::string_view kCloneGroup = "boss_clone";

    Zombie026Boss();

    // Settings.
    double enter_speed_scale = 0.5;
    double idle_speed_scale = 1.0;
    double death_speed_scale = 2.0;
    double decelerate_speed_scale = 0.5;
    double death_transition_speed = 2.0;
    std::vector<ZombieType> phase1_zombie_types;
    std::vector<ZombieType> phase2_zombie_types;
    std::vector<ZombieType> phase3_zombie_types;
    std::vector<ZombieType> phase4_zombie_types;
    double fireball_spawn_delay = 1.2;
    std::array<int, 5> attack_row_mapping = {0, 1, 2, 3, 4};
    ZombieType bungee_zombie_kind = ZombieType::Z021Bungi;
    std::vector<CrushGroup> rv_crush_groups;
    std::vector<Vector2> rv_crush_positions;  // global, one per group
    double periodic_timer_base_interval = 60.0;
    double periodic_timer_min_interval = 40.0;
    double spawn_interval = 5.0;

    // State that the boss's parts read.
    bool _is_spawning = false;
    bool _is_head_attacking = false;
    bool _pending_head_attack_from_timer = false;
    bool _is_frozen = false;
    bool _is_decelerated = false;
    bool _is_dying_transition = false;
    bool _waiting_for_game_start = false;
    bool _is_stomping = false;
    bool _is_bungee_active = false;
    bool _is_rv_active = false;
    bool _periodic_timer_activated = false;
    int _current_spawn_row = -1;
    int _initial_total_hp = 0;
    PendingAction _pending_action = PendingAction::NONE;
    BallType _current_ball_type = BallType::FIRE;
    struct HeadAttackData {
        int index = 0;
        int row = -1;
        BallType ball_type = BallType::FIRE;
    } _head_attack_data;

    BossAnimController* boss_anim() const { return boss_anim_.get(); }
    BossBallManager* ball_manager() const;
    BossSound* sound() const;
    BOSSstompComponent* stomp() const;
    const std::vector<WeakRef<BossClone>>& clones() const { return _clones; }
    const std::vector<WeakRef<Zombie000Base>>& active_bungee_zombies() const { return active_bungees_; }
    const CrushGroup& pending_rv_cells() const { return pending_rv_cells_; }
    bool is_show_mode() const { return character_init_type == E_CharacterInitType::IsShow; }
    // The phase (1 to 4) of the body hit points, and its kinds.
    int phase() const;
    const std::vector<ZombieType>& phase_zombie_types() const;
    Timer* spawn_timer() const { return spawn_timer_; }
    Timer* head_attack_cool_down_timer() const { return cool_down_timer_; }
    Timer* periodic_timer() const { return periodic_timer_; }

    void start_boss_enter();
    void start_boss_game();
    void pause_for_stomp();
    void resume_after_stomp();
    bool can_play_bungee() const;
    bool can_play_rv() const;
    void start_bungee_sequence();
    void start_rv_sequence();
    void crush_pending_grids();
    void crush_grids(const CrushGroup& grids);
    void crush_configured_grids();
    bool _is_head_animation() const;
    bool can_be_hurt_by_jalapeno() const { return _is_head_animation(); }
    void spawn_trophy();
    void _play_sfx(std::string_view key);
    void destroy_clones();
    // Switches the boss's own hurt box and every clone's, for the reason InitType.
    void set_hurt_boxes(bool on);

    // Damage the boss takes its own way.
    void be_bomb(int attack_value, bool is_cherry_bomb = false) override;
    void be_butter(double /*butter_time*/ = kButterSeconds,
                   std::string_view /*texrure*/ = kButterTexture) override {}
    void be_mowered_run(const Node2D& /*lawn_mover*/) override {}
    void be_ice_freeze(double time, double new_time_ice_end_decelerate) override;
    void _on_ice_freeze_timer_timeout() override;
    void be_ice_decelerate(double time) override;
    void _on_ice_decelerate_timer_timeout() override;
    void cancel_ice() override;
    // The hit points' death: the death reaction (a head that is down retracts first).
    void character_death() override;

    // The parts of the boss's scene that its stand-ins carry copies of: the RV's follower, the driver in
    // its dome and the developer keys. Only on the boss itself do they act.
    static void add_scene_parts(Node& root, const CharacterKindEntry& entry);
    void add_kind_components(const CharacterKindEntry& entry) override;
    void _ready() override;
    void ready_norm() override;
    void ready_show() override;
    void _physics_process(double delta) override;

    Signal<> boss_enter_finished;

  private:
    void place();
    void take_lane_from_position();
    Timer* make_timer(std::string name, bool one_shot);
    void hide_head_effects();
    void show_head_effect(BallType type);
    void reset_particle_tints();
    void pause_activities();
    void resume_activities(double speed);
    void choose_speed(std::string_view new_state);
    void travel(std::string_view state);
    void on_animation_finished(const std::string& clip);
    void finish_enter();
    void create_clones();
    void play_idle_animation();
    void start_spawn_cycle();
    void on_spawn_tick();
    void on_spawn_delay();
    void start_head_attack_cool_down(bool force);
    double draw_cool_down() const;
    void on_head_attack_timer();
    Task head_attack_sequence();
    void on_ball_timer();
    void on_hp_loss();
    void start_periodic_timer();
    void on_periodic_timer();
    void on_bungee_zombie_left(const Zombie000Base* zombie);
    void finish_bungee_sequence();
    void finish_rv_sequence();
    void _on_death_triggered();
    Task dying_transition();
    void boss_character_death();
    void destroy_balls();
    bool busy() const;
    // The readiness of the bungee drop and the RV apart from the current state being Idle.
    bool ready_for_sequence() const;
    void begin_bungee_sequence();
    void begin_rv_sequence();
    bool dead_or_leaving() const { return is_death || _is_dying_transition || !_is_head_attacking; }

    RandomSource* random_ = &RandomSource::global();
    WeakRef<BossAnimController> boss_anim_;
    std::vector<WeakRef<BossClone>> _clones;
    std::vector<Timer*> _timers_to_pause;
    Timer* spawn_timer_ = nullptr;
    Timer* spawn_delay_timer_ = nullptr;
    Timer* ball_timer_ = nullptr;
    Timer* head_idle_timer_ = nullptr;
    Timer* cool_down_timer_ = nullptr;
    Timer* delay_timer_ = nullptr;
    Timer* periodic_timer_ = nullptr;
    bool spawn_was_running_for_stomp_ = false;
    bool spawn_was_running_for_bungee_ = false;
    bool spawn_was_running_for_rv_ = false;
    bool death_triggered_ = false;
    std::vector<WeakRef<Zombie000Base>> active_bungees_;
    CrushGroup pending_rv_cells_;
    Vector2 bungee_part_position_;
};

}  // namespace lk::game
